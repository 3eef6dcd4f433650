#pragma once
// Weak handles. Every engine object takes a slot in its thread's table (each thread runs its own
// engines, so sessions on several threads never share one); a handle is the slot
// index plus the generation the slot had when the object was made. Destroying the object bumps the
// generation, so every handle to it tests absent from then on, and a handle that was never set
// tests absent too. Handles are trivially copyable and cost one table read to resolve.
#include <cassert>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace iw {

class Object;

struct ObjectId {
  std::uint32_t index = 0;  // 0 is never a live slot
  std::uint32_t generation = 0;
  bool operator==(const ObjectId&) const = default;
};

// The slot table. Single-threaded: only the main thread creates, destroys or resolves objects.
class ObjectTable {
 public:
  static ObjectId acquire(Object* object);
  static void release(ObjectId id);
  static Object* resolve(ObjectId id) {
    auto& slots = table().slots;
    if (id.index == 0 || id.index >= slots.size()) return nullptr;
    const Slot& slot = slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
  }

 private:
  struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
  };
  struct Table {
    std::vector<Slot> slots = std::vector<Slot>(1);
    std::vector<std::uint32_t> free;
  };
  static Table& table() {
    static thread_local Table instance;
    return instance;
  }
};

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object);  // defined in Object.h, which knows how to read an object's id
  template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
  Handle(const Handle<U>& other) : id_(other.id()) {}

  // The object, or null once it is destroyed or when the handle was never set.
  T* get() const { return static_cast<T*>(ObjectTable::resolve(id_)); }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const {
    T* object = get();
    assert(object && "dereferenced an absent handle");
    return object;
  }
  T& operator*() const { return *operator->(); }

  ObjectId id() const { return id_; }
  void reset() { id_ = {}; }
  bool operator==(const Handle& other) const { return id_ == other.id_; }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }

 private:
  ObjectId id_;
};

}  // namespace iw
