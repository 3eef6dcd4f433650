/*
 * Makes copies of registered originals, lends them out and parks them again. awake fills the
 * parked lists through makeCopy and giveBack; take draws from the same lists and makes a copy when
 * it finds none; release reaches the scene's pool for callers that hold just an object and its
 * index. Indices count from 1, since 0 marks a pickup as not pooled, so each list access subtracts
 * 1.
 */
#include "kit/ObjectPool.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/ClassState.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "kit/KitPickup.h"
#include "kit/PooledObject.h"

namespace iw::kit {

namespace {
thread_local Handle<ObjectPool> scenePool;
const bool kReset = registerClassStateReset([] { scenePool = {}; });
}  // namespace

ObjectPool* ObjectPool::main() { return scenePool.get(); }

void ObjectPool::release(GameObject& object, int index) {
  if (ObjectPool* pool = main()) {
    pool->giveBack(object, index);
    return;
  }
  logError(fmt::format("{}: no object pool to go back to (registration {}); destroyed instead", object.path(), index));
  object.engine().destroy(object);
}

void ObjectPool::awake() {
  // A pool that wakes while the first is alive does not replace it; release keeps going to the
  // first.
  if (!scenePool) scenePool = Handle<ObjectPool>(this);
  parked_.assign(entries.size(), {});
  for (int index = 1; index <= static_cast<int>(entries.size()); ++index) {
    const PoolEntry& entry = entries[index - 1];
    if (!entry.original) {
      logError(fmt::format("ObjectPool {}: registration {} has no original", gameObject().path(), index));
      // The skipped entry keeps its number, so the registrations after it do not shift.
      continue;
    }
    for (int made = 0; made < entry.count; ++made) giveBack(makeCopy(index), index);
  }
}

GameObject& ObjectPool::makeCopy(int index) {
  GameObject& copy = engine().instantiate(*entries[index - 1].original, &transform());
  // A copy may bring a mark from its original; that one is renumbered so the copy does not carry
  // two.
  auto* mark = copy.getComponent<PooledObject>();
  (mark ? *mark : copy.addComponent<PooledObject>()).poolIndex = index;
  for (KitPickup* pickup : copy.getComponents<KitPickup>()) pickup->objectPoolIndex = index;
  return copy;
}

GameObject* ObjectPool::take(int index, Vector3 position, Quaternion rotation) {
  if (!registered(index) || !entries[index - 1].original) {
    logError(fmt::format("ObjectPool {}: cannot take from registration {} (it has {})", gameObject().path(), index,
                         entries.size()));
    return nullptr;
  }
  // entries is public and may have grown since awake; resizing keeps index - 1 inside the lists.
  parked_.resize(entries.size());
  std::vector<Handle<GameObject>>& parked = parked_[index - 1];
  GameObject* object = nullptr;
  // A parked copy may have been destroyed meanwhile, which leaves its handle null. With A, B and a
  // dead handle parked in that order, the loop drops the dead one and takes B.
  while (!object && !parked.empty()) {
    object = parked.back().get();
    parked.pop_back();
  }
  if (!object) object = &makeCopy(index);
  object->transform().setParent(nullptr);
  object->transform().setPosition(position);
  object->transform().setRotation(rotation);
  // Activation comes last, so a parked copy is already in its new place when it becomes active.
  object->setActive(true);
  return object;
}

void ObjectPool::giveBack(GameObject& object, int index) {
  if (!registered(index)) {
    logError(fmt::format("ObjectPool {}: {} names no registration {} (it has {}); destroyed instead",
                         gameObject().path(), object.path(), index, entries.size()));
    engine().destroy(object);
    return;
  }
  object.setActive(false);
  object.transform().setParent(&transform());
  parked_.resize(entries.size());
  std::vector<Handle<GameObject>>& parked = parked_[index - 1];
  Handle<GameObject> handle(&object);
  // An object given back twice is parked once; a double entry would let two takes hand out the
  // same object.
  if (std::find(parked.begin(), parked.end(), handle) == parked.end()) parked.push_back(handle);
}

std::size_t ObjectPool::available(int index) const {
  if (!registered(index) || static_cast<std::size_t>(index) > parked_.size()) return 0;
  const auto& parked = parked_[index - 1];
  // Counts live handles instead of the list's size, because a destroyed copy stays listed until
  // take pops it.
  return static_cast<std::size_t>(std::count_if(parked.begin(), parked.end(), [](const auto& h) { return bool(h); }));
}

}  // namespace iw::kit
