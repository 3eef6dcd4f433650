#pragma once
// The start of a match: as a scene starts (before its objects awake), the engine's record of the
// running match (kit/MatchRecord.h) is filled from what the menu chose in the profile, and the kit's
// reports are connected to the game; a scene that plays no match empties the record. Scenes built in
// code start their match with the same call.
namespace iw {
class Engine;
struct SceneInfo;
}  // namespace iw

void startMatchRecord(iw::Engine& engine, const iw::SceneInfo& scene);
