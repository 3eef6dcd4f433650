#pragma once
// Reads scene files. A file holds "objects" (the scene) and "templates" (object trees that are not
// placed, copied by the game at run time). Loading is strict: unknown keys, types and fields, wrong
// value kinds, dangling references, missing required fields, empty required references and broken
// rules across fields (checked once every field of the file is loaded) are all reported, each
// naming the file, the object path and the field, and a file with any problem leaves nothing behind.
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace iw {

class ComponentRegistry;
class Engine;
class GameObject;

class SceneLoader {
 public:
  SceneLoader(Engine& engine, const ComponentRegistry& registry) : engine_(engine), registry_(registry) {}

  // The file's templates join the engine's templates (once per file); its objects come back staged,
  // ready for Engine::adopt. Throws SceneError listing every problem.
  std::vector<GameObject*> load(const std::filesystem::path& file);

 private:
  Engine& engine_;
  const ComponentRegistry& registry_;
  std::set<std::string> templateFiles_;
};

}  // namespace iw
