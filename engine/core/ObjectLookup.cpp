#include "engine/core/ObjectLookup.h"

#include "engine/core/GameObject.h"

namespace iw {
namespace {

// Keys are the paths and tags the program asks for, a fixed set as a rule; a program that makes up
// new ones without end gets its tables emptied now and then rather than growing them.
constexpr std::size_t kMostKeys = 1024;

template <class Match>
void collect(GameObject& object, std::vector<GameObject*>& out, const Match& match) {
  if (match(object)) out.push_back(&object);
  const Transform& transform = object.transform();
  for (std::size_t i = 0; i < transform.childCount(); ++i) collect(transform.child(i).gameObject(), out, match);
}

}  // namespace

std::pair<ObjectLookup::Entry*, bool> ObjectLookup::stale(Keys& keys, std::string_view key) {
  Recent& recent = keys.recent[(reinterpret_cast<std::uintptr_t>(key.data()) >> 3 ^ key.size()) % keys.recent.size()];
  // The text is compared as well: another key may have come to live at the same address.
  if (!recent.entry || recent.text != key.data() || recent.entry->first != key) {
    auto found = keys.table.find(key);
    if (found == keys.table.end()) {
      if (keys.table.size() >= kMostKeys) {
        keys.table.clear();
        keys.recent.fill(Recent{});
      }
      found = keys.table.emplace(std::string(key), Entry{}).first;
    }
    recent = {key.data(), &*found};
  }
  Entry& entry = recent.entry->second;
  if (entry.version == version_) return {&entry, false};
  entry.version = version_;
  entry.objects.clear();
  return {&entry, true};
}

const std::vector<GameObject*>& ObjectLookup::byNameOrPath(const std::vector<Transform*>& roots,
                                                           std::string_view nameOrPath) {
  auto [entry, remake] = stale(paths_, nameOrPath);
  if (!remake) return entry->objects;
  std::size_t slash = nameOrPath.find('/');
  if (slash == std::string_view::npos) {
    for (Transform* root : roots) {
      collect(root->gameObject(), entry->objects, [&](const GameObject& o) { return o.name() == nameOrPath; });
    }
    return entry->objects;
  }
  std::string_view first = nameOrPath.substr(0, slash), rest = nameOrPath.substr(slash + 1);
  for (Transform* root : roots) {
    if (root->gameObject().name() != first) continue;
    if (Transform* found = root->find(rest)) entry->objects.push_back(&found->gameObject());
  }
  return entry->objects;
}

const std::vector<GameObject*>& ObjectLookup::byTag(const std::vector<Transform*>& roots, std::string_view tag) {
  auto [entry, remake] = stale(tags_, tag);
  if (remake) {
    for (Transform* root : roots) {
      collect(root->gameObject(), entry->objects, [&](const GameObject& o) { return o.compareTag(tag); });
    }
  }
  return entry->objects;
}

}  // namespace iw
