#pragma once
// Connects the match flow's links to the folders above it (match/MatchLinks.h): the top bar and the
// player's weapon switch, each found when it is called. Each scene start connects them
// (game/SceneStart.h); connecting again changes nothing.
namespace iw {
class Engine;
}

void connectMatchLinks(iw::Engine& engine);
