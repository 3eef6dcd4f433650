#pragma once
// Writes live objects back in the scene file format, driven by the same field lists as loading.
// References are written as "@" + the target's path ("@Canvas/PausePanel", "@Player/Gun/AudioPlayer").
#include <nlohmann/json.hpp>

namespace iw {

class ComponentRegistry;
class GameObject;

nlohmann::json dumpObject(const GameObject& object, const ComponentRegistry& registry);

}  // namespace iw
