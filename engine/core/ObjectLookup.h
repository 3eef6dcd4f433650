#pragma once
// Finds scene objects by path, name or tag from lists it keeps, one a key: every object that could
// answer the key, active or not, in hierarchy order (scene roots in order, depth first). A list is
// made again only once the scene tree has changed since (an object made, freed, moved, renamed or
// re-tagged), so the lookups a frame repeats cost a hash and a short read, not a walk of every
// object. Activity is not part of a list: the caller picks the active objects from it.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace iw {

class GameObject;
class Transform;

class ObjectLookup {
 public:
  // Every list made before is stale.
  void treeChanged() { ++version_; }

  // The objects a '/'-separated path from a root names (one for each root of that name at most),
  // or, for a plain name, every object of that name.
  const std::vector<GameObject*>& byNameOrPath(const std::vector<Transform*>& roots, std::string_view nameOrPath);
  const std::vector<GameObject*>& byTag(const std::vector<Transform*>& roots, std::string_view tag);

 private:
  struct Entry {
    std::uint64_t version = 0;
    std::vector<GameObject*> objects;
  };
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };
  using Table = std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>>;
  // The entries last found for keys by the address of their text: a caller asks with the same
  // constant text again and again, and a comparison of the text is cheaper than its hash.
  struct Recent {
    const char* text = nullptr;
    Table::value_type* entry = nullptr;
  };
  using RecentTable = std::array<Recent, 64>;
  struct Keys {
    Table table;
    RecentTable recent{};
  };

  // The entry of `key`, its list emptied for remaking when stale (false when it is current).
  std::pair<Entry*, bool> stale(Keys& keys, std::string_view key);

  Keys paths_, tags_;
  std::uint64_t version_ = 1;
};

}  // namespace iw
