#pragma once
// The start of a match: as a scene starts (before its objects awake), the engine's record of the
// running match (kit/MatchRecord.h) is filled from what the menu chose in the profile; a scene that
// plays no match empties the record.
namespace iw {
class Engine;
struct SceneInfo;
}  // namespace iw

// Whether `scene` plays a match (and the record now holds it).
bool startMatchRecord(iw::Engine& engine, const iw::SceneInfo& scene);
