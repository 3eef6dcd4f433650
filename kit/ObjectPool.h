#pragma once
// The kit's object pool: objects made once and reused (bullet marks, arrows, dropped pickups).
// Each registration is an original and how many copies to make up front; registration n (from 1)
// is entries[n - 1]. A copy carries its registration in a PooledObject mark, and pickups on it
// (KitPickup) have their objectPoolIndex set to it. Taking hands out a parked copy (a new one when
// all are out), placed and active, at the scene root; giving back parks it: under the pool, inactive.
// The scene's pool is the first one awake; objects go back to it when they are released.
#include <cstddef>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/scene/FieldCodecs.h"

namespace iw::kit {

struct PoolEntry {
  Handle<GameObject> original;
  int count = 0;  // copies made when the pool wakes

  static void reflect(FieldList<PoolEntry>& f) {
    f.field("original", &PoolEntry::original, kFieldRequired).field("count", &PoolEntry::count, iw::kCounts);
  }
};

class ObjectPool : public Behaviour {
 public:
  std::vector<PoolEntry> entries;

  void awake() override;

  // The scene's pool, or null when there is none.
  static ObjectPool* main();
  // Hands `object` back to the scene's pool under `index`. Without a pool or such a registration
  // the object is destroyed, with an error naming it.
  static void release(GameObject& object, int index);

  // A copy of registration `index` at `position`, active; null (with an error) for an unknown index.
  GameObject* take(int index, Vector3 position, Quaternion rotation);
  // Parks `object` under the pool, inactive, for the next take of `index`; destroys it (with an
  // error) when there is no such registration.
  void giveBack(GameObject& object, int index);
  // Parked copies of registration `index`.
  std::size_t available(int index) const;

  static void reflect(FieldList<ObjectPool>& f) { f.field("entries", &ObjectPool::entries); }

 private:
  bool registered(int index) const { return index >= 1 && index <= static_cast<int>(entries.size()); }
  GameObject& makeCopy(int index);
  std::vector<std::vector<Handle<GameObject>>> parked_;  // per registration, in order of return
};

}  // namespace iw::kit
