#pragma once
// What the game sets up as each scene starts, once the old scene is gone and before the new one's
// objects awake: the HUD's links to the front end, the match flow's links to the HUD and the player,
// the record of the running match and, for a scene that plays a match, the kit's reports. The component registry runs
// it on every scene load; scenes built in code start with the same call.
namespace iw {
class Engine;
struct SceneInfo;
}  // namespace iw

void startGameScene(iw::Engine& engine, const iw::SceneInfo& scene);
