/*
 * Recycles slots last-freed first and grows the table only when none is free.
 */
#include "engine/core/Handle.h"

namespace iw {

ObjectId ObjectTable::acquire(Object* object) {
  Table& t = table();
  std::uint32_t index;
  if (!t.free.empty()) {
    index = t.free.back();
    t.free.pop_back();
  } else {
    // Slots start with one unused entry, so the first index is 1, never 0.
    index = static_cast<std::uint32_t>(t.slots.size());
    t.slots.emplace_back();
  }
  Slot& slot = t.slots[index];
  slot.object = object;
  return {index, slot.generation};
}

void ObjectTable::release(ObjectId id) {
  Table& t = table();
  Slot& slot = t.slots[id.index];
  slot.object = nullptr;
  ++slot.generation;
  t.free.push_back(id.index);
}

}  // namespace iw
