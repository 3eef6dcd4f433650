/*
 * Turns one JSON scene file into live objects, or into a SceneError listing its problems. The work
 * goes in passes: the object trees and components are made first, then fields are loaded, then
 * rules across fields are checked, and last the template names. Problems collect in one list along
 * the way instead of stopping the load. Only at the end is that list looked at: either the
 * templates join the engine and the staged roots are returned, or the trees are discarded. Calling
 * run before finish is therefore required.
 */
#include "engine/scene/SceneLoader.h"

#include <fmt/format.h>

#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/scene/JsonDocuments.h"
#include "engine/scene/JsonText.h"
#include "engine/scene/SceneError.h"
#include "engine/scene/SceneTreeAccess.h"

namespace iw {
namespace {

using nlohmann::json;

// One file's worth of loading state: the objects made so far, their ids and the components whose
// fields are read once every object of the file exists.
class FileLoad final : public ReferenceResolver {
 public:
  // The context writes into problems_, which finish reads, so problems_ must stay declared before
  // context_. Passing this makes references in fields come back to resolveObject.
  FileLoad(Engine& engine, const ComponentRegistry& registry, std::string file)
      : engine_(engine), registry_(registry), problems_(), context_(engine, std::move(file), problems_, this) {}

  void run(const json& doc, bool withTemplates) {
    if (!doc.is_object()) {
      context_.error("expected an object with \"objects\" and \"templates\"");
      return;
    }
    for (const auto& [key, value] : doc.items()) {
      if (key != "objects" && key != "templates") context_.error(fmt::format("unknown key \"{}\"", key));
    }
    if (withTemplates && doc.contains("templates")) {
      for (const json& entry : arrayAt(doc, "templates")) {
        // The first template gets scope 1, the second 2. An entry without a name makes no object
        // and registers no id, so its number can go to the next entry.
        scope_ = static_cast<int>(templates_.size()) + 1;
        if (GameObject* root = build(entry, nullptr, GameObject::Residence::Template, "template ")) {
          templates_.push_back(root);
        }
      }
    }
    if (doc.contains("objects")) {
      for (const json& entry : arrayAt(doc, "objects")) {
        scope_ = 0;
        if (GameObject* root = build(entry, nullptr, GameObject::Residence::Staging, "")) roots_.push_back(root);
      }
    }
    // Holds pointers into pending_, which stays valid because no component is added once the
    // fields are being read.
    std::vector<const Pending*> loaded;
    for (const Pending& pending : pending_) {
      // References resolve against scope_, so the scope the component was built in has to be
      // restored before its fields load.
      scope_ = pending.scope;
      context_.setObject(pending.path);
      context_.setOwner(pending.type->name);
      std::size_t problemsBefore = context_.problemCount();
      loadFields(*pending.type->fields, pending.type->fieldOwner(pending.component), *pending.fields, context_);
      if (context_.problemCount() == problemsBefore) loaded.push_back(&pending);
    }
    // Rules across fields see every reference of the file resolved. A component whose own fields
    // did not load is not checked further: its rules would only repeat those problems.
    for (const Pending* pending : loaded) {
      context_.setObject(pending->path);
      context_.setOwner(pending->type->name);
      for (const FieldRule& rule : *pending->type->rules) rule(pending->type->fieldOwner(pending->component), context_);
    }
    // The template checks concern the file as a whole, so their messages must not name the last
    // component checked.
    context_.setObject({});
    context_.setOwner({});
    for (std::size_t i = 0; i < templates_.size(); ++i) {
      GameObject* root = templates_[i];
      // Each template is compared with the earlier ones only, so a pair of equal names is reported
      // once.
      for (std::size_t j = 0; j < i; ++j) {
        if (templates_[j]->name() == root->name()) {
          context_.error(fmt::format("template \"{}\" is defined twice in this file", root->name()));
        }
      }
      // This file's own templates join the engine only in finish, so a match here comes from an
      // earlier load.
      if (engine_.findTemplate(root->name())) {
        context_.error(fmt::format("template \"{}\" is already defined by another scene file", root->name()));
      }
    }
  }

  // Keeps the results when the file was sound; otherwise frees everything it made and throws.
  std::vector<GameObject*> finish() {
    if (problems_.empty()) {
      for (GameObject* root : templates_) SceneTreeAccess::addTemplate(engine_, root->name(), *root);
      return roots_;
    }
    // Nothing has been registered at this point, so discarding the roots, templates and staged
    // objects alike, undoes the whole load.
    for (GameObject* root : templates_) SceneTreeAccess::discard(engine_, *root);
    for (GameObject* root : roots_) SceneTreeAccess::discard(engine_, *root);
    throw SceneError(problems_);
  }

  // Expects a reference with its leading "@", which is cut off unchecked. An unknown id returns
  // null with whyNot untouched; the other failures explain themselves there.
  GameObject* resolveObject(std::string_view reference, std::string& whyNot) override {
    std::string_view body = reference.substr(1);
    if (body.starts_with("template/")) {
      std::string_view name = body.substr(std::string_view("template/").size());
      // Templates of this file are searched first, as the engine does not know them yet. The
      // engine's list serves templates of other files, and this file's own when it is loaded again
      // and its templates are skipped.
      for (GameObject* root : templates_) {
        if (root->name() == name) return root;
      }
      if (const GameObject* known = engine_.findTemplate(name)) return const_cast<GameObject*>(known);
      whyNot = "no template of that name";
      return nullptr;
    }
    auto found = ids_.find(std::string(body));
    if (found == ids_.end()) return nullptr;
    auto [object, scope] = found->second;
    // An id is visible only within its own scope: a field in template 2 cannot reach an id of
    // template 1 or of the scene, nor a scene field an id inside a template.
    if (scope == scope_) return object;
    whyNot = scope_ != 0 ? "a template can only refer to objects inside itself and to other templates"
                         : "the object lies inside a template; refer to the template as \"@template/<name>\"";
    return nullptr;
  }

 private:
  // What the field pass needs to pick a component up again. The fields pointer leads into the
  // parsed document or to kNoFields, so the document must outlive run.
  struct Pending {
    Component* component;
    const ComponentType* type;
    const json* fields;
    std::string path;
    int scope;
  };

  // The key must exist, as indexing a const json with a missing key is undefined; callers check
  // with contains first. A value of the wrong kind is reported and read as an empty list.
  const json& arrayAt(const json& doc, const char* key) {
    static const json empty = json::array();
    if (doc[key].is_array()) return doc[key];
    context_.error(fmt::format("\"{}\" must be an array", key));
    return empty;
  }

  // Makes the object and then, depth first, its children. Null comes back only when the entry has
  // no usable name; any later problem is recorded while the object stays, so the rest of its tree
  // is checked too.
  GameObject* build(const json& entry, GameObject* parent, GameObject::Residence residence, const std::string& prefix) {
    std::string parentPath = parent ? pathOf(*parent) : prefix;
    if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) {
      context_.setObject(parentPath.empty() ? "objects" : parentPath);
      context_.setOwner({});
      context_.error("every object needs a \"name\" string");
      return nullptr;
    }
    GameObject& object = SceneTreeAccess::makeObject(engine_, entry["name"].get<std::string>(), residence);
    Transform& t = object.transform();
    if (parent) t.setParent(&parent->transform(), false);
    // The parent must be set by now, since the path is built on the parent's stored one: "template
    // Gun" gives its child "template Gun/Barrel".
    std::string path = pathOf(object, prefix);
    paths_[&object] = path;
    context_.setObject(path);
    context_.setOwner({});

    for (const auto& [key, value] : entry.items()) {
      LoadContext::FieldScope scope(context_, key);
      if (key == "name" || key == "components" || key == "children") continue;
      if (key == "id") {
        if (!value.is_string() || value.get<std::string>().empty()) {
          context_.error("expected a non-empty string");
        } else if (!ids_.emplace(value.get<std::string>(), std::pair{&object, scope_}).second) {
          context_.error(fmt::format("id \"{}\" is used twice in this file", value.get<std::string>()));
        } else {
          object.setFileId(value.get<std::string>());
        }
      } else if (key == "tag") {
        std::string tag;
        FieldCodec<std::string>::load(value, tag, context_);
        if (!tag.empty()) object.setTag(tag);
      } else if (key == "layer") {
        FieldCodec<int>::load(value, object.layer, context_);
      } else if (key == "active") {
        bool active = true;
        FieldCodec<bool>::load(value, active, context_);
        object.setActive(active);
      } else if (key == "position") {
        Vector3 position = t.localPosition();
        FieldCodec<Vector3>::load(value, position, context_);
        t.setLocalPosition(position);
      } else if (key == "rotation") {
        Quaternion rotation = t.localRotation();
        FieldCodec<Quaternion>::load(value, rotation, context_);
        t.setLocalRotation(rotation);
      } else if (key == "scale") {
        Vector3 scale = t.localScale();
        FieldCodec<Vector3>::load(value, scale, context_);
        t.setLocalScale(scale);
      } else {
        context_.error("unknown key");
      }
    }

    // Components come before children, so pending_ lists a parent's components ahead of those of
    // its descendants, and fields load in that order.
    if (entry.contains("components")) buildComponents(entry["components"], object, path);
    if (entry.contains("children")) {
      if (!entry["children"].is_array()) {
        LoadContext::FieldScope scope(context_, "children");
        context_.error("expected an array of objects");
      } else {
        for (const json& child : entry["children"]) build(child, &object, residence, prefix);
      }
    }
    return &object;
  }

  void buildComponents(const json& list, GameObject& object, const std::string& path) {
    context_.setObject(path);
    LoadContext::FieldScope scope(context_, "components");
    if (!list.is_array()) {
      context_.error("expected an array of {\"type\", \"fields\"}");
      return;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
      const json& entry = list[i];
      LoadContext::FieldScope item(context_, fmt::format("[{}]", i));
      if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
        context_.error("a component needs a \"type\" string");
        continue;
      }
      for (const auto& [key, value] : entry.items()) {
        if (key != "type" && key != "fields") context_.error(fmt::format("unknown key \"{}\"", key));
      }
      const std::string& typeName = entry["type"].get_ref<const std::string&>();
      const ComponentType* type = registry_.byName(typeName);
      if (!type) {
        context_.error(fmt::format("unknown component type \"{}\"", typeName));
        continue;
      }
      // The component is attached now but its fields wait, so that references can point to objects
      // further down the file. Without "fields" it still goes through the field pass with an empty
      // object, where missing required fields can be noticed.
      Component& component = object.addComponent(*type);
      pending_.push_back({&component, type, entry.contains("fields") ? &entry["fields"] : &kNoFields, path, scope_});
    }
  }

  // The prefix matters for roots only, as a parent's stored path already carries it.
  std::string pathOf(const GameObject& object, const std::string& prefix = {}) {
    if (Transform* parent = object.transform().parent()) return paths_[&parent->gameObject()] + "/" + object.name();
    return prefix + object.name();
  }

  static inline const json kNoFields = json::object();

  Engine& engine_;
  const ComponentRegistry& registry_;
  std::vector<std::string> problems_;
  LoadContext context_;
  int scope_ = 0;  // 0 for scene objects, 1 + index for each template
  std::map<std::string, std::pair<GameObject*, int>> ids_;
  std::map<const GameObject*, std::string> paths_;
  std::vector<GameObject*> templates_;
  std::vector<GameObject*> roots_;
  std::vector<Pending> pending_;
};

}  // namespace

std::vector<GameObject*> SceneLoader::load(const std::filesystem::path& file) {
  std::string name = file.string();
  const json* doc = nullptr;
  try {
    doc = &engine_.documents().read(file);
  } catch (const JsonTextError& error) {
    // Callers thus have a single exception type to catch, whether the text or the scene in it is
    // at fault.
    throw SceneError(error.what());
  }
  FileLoad load(engine_, registry_, name);
  // Different spellings of one path, such as "a/../x.json" and "x.json", must count as the same
  // file.
  std::string canonical = std::filesystem::weakly_canonical(file).string();
  // On a repeated load the templates are skipped; building them again would report each as already
  // defined.
  bool withTemplates = !templateFiles_.contains(canonical);
  load.run(*doc, withTemplates);
  std::vector<GameObject*> roots = load.finish();
  // Reached only when finish did not throw, so a file that failed gets its templates read on the
  // next try.
  if (withTemplates) templateFiles_.insert(std::move(canonical));
  return roots;
}

}  // namespace iw
