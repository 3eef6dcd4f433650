#pragma once
// Connects the kit's reports (kit/MatchReports.h) to the match objects of the running scene: each
// hook finds its receiver (GameStat, MyNPCWaveManager, EnemyCounter) when it is called and is
// skipped while that receiver is absent.
namespace iw {
class Engine;
}

void connectMatchReports(iw::Engine& engine);
