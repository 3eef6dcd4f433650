#pragma once
// Connects the kit's reports (kit/MatchReports.h) to the game, once per engine: each hook finds its
// receiver (GameStat, MyNPCWaveManager, StroyModeManager, the level framework's controllers, the
// player's CustomCharacterController, the bullet camera)
// when it is called, forwards to one of its methods and is skipped while that receiver is absent.
// A match scene's start connects it (game/SceneStart.h); later calls change nothing.
namespace iw {
class Engine;
}

void connectMatchReports(iw::Engine& engine);
