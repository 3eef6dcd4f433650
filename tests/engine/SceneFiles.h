/*
 * Supplies component types whose fields, required references and rules exercise the scene loader,
 * with helpers to register them and to write files. Each type lists its fields in a static
 * reflect, and the names given there are the keys in the JSON, in dumps and in error messages.
 * registerTestComponents ties the types to their JSON names and must run before a scene that uses
 * them is loaded.
 */
#pragma once
// Component types and file helpers for the scene-file tests.
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/EngineComponents.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/ui/Text.h"
#include "support/TempDir.h"

namespace iw::test {

struct Holder : Behaviour {
  int count = 0;
  float speed = 0.0f;
  std::string label;
  bool flag = false;
  Vector3 offset{0.0f};
  std::vector<int> list;
  Handle<GameObject> target;
  Handle<Holder> peer;
  Handle<Text> caption;
  // Left out of reflect, so a scene file cannot set it. It counts the awake calls of this one
  // instance; a template's stays 0.
  int awakes = 0;
  void awake() override { ++awakes; }

  // kCounts limits the value of each list entry to 0 through 10000 and not the length of the list.
  // The plain count field has no such limit here.
  static void reflect(FieldList<Holder>& f) {
    f.field("count", &Holder::count)
        .field("speed", &Holder::speed)
        .field("label", &Holder::label)
        .field("flag", &Holder::flag)
        .field("offset", &Holder::offset)
        .field("list", &Holder::list, kCounts)
        .field("target", &Holder::target)
        .field("peer", &Holder::peer)
        .field("caption", &Holder::caption);
  }
};

// Both fields must be present in the file. `must` has to name an object; `many` may be an empty
// list, but may not hold a null.
struct Needy : Component {
  Handle<GameObject> must;
  std::vector<Handle<GameObject>> many;
  static void reflect(FieldList<Needy>& f) {
    f.field("must", &Needy::must, kFieldRequired).field("many", &Needy::many, kFieldRequired);
  }
};

// A component with rules across its fields: `items` holds at least `least` entries, and `leader`
// carries a Holder.
struct Ruled : Component {
  int least = 0;
  std::vector<int> items;
  Handle<GameObject> leader;
  // Runs on a component whose fields loaded and whose references are resolved. Both rules are
  // tested on each call, so one component can report two problems.
  static void check(const Ruled& ruled, LoadContext& context) {
    context.requireCount("items", ruled.items.size(), static_cast<std::size_t>(ruled.least), "as many as least says");
    // An empty leader passes, since the field is not required; the test for null also guards the
    // access behind it.
    if (ruled.leader && !ruled.leader->getComponent<Holder>()) context.fieldError("leader", "carries no Holder");
  }
  static void reflect(FieldList<Ruled>& f) {
    f.field("least", &Ruled::least).field("items", &Ruled::items).field("leader", &Ruled::leader).check(&check);
  }
};

inline void registerTestComponents() {
  ComponentRegistry& registry = ComponentRegistry::global();
  registerEngineComponents(registry);
  registry.add<Holder>("Holder");
  registry.add<Needy>("Needy");
  registry.add<Ruled>("Ruled");
}

// Writes `text` to `name` inside `dir` and returns the file's path.
inline std::filesystem::path writeFile(const TempDir& dir, const std::string& name, const std::string& text) {
  std::filesystem::path file = dir / name;
  // The temporary stream closes at the end of this statement, so the text is on file before the
  // path is returned. An existing file of that name is replaced.
  std::ofstream(file) << text;
  return file;
}

}  // namespace iw::test
