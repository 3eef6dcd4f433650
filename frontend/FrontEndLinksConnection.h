#pragma once
// Connects the HUD's links to the front end (hud/FrontEndLinks.h): the settings panel, the cash
// bundles screen and the level selection's trial play. Each scene start connects them
// (game/SceneStart.h); connecting again changes nothing.
namespace iw {
class Engine;
}

void connectFrontEndLinks(iw::Engine& engine);
