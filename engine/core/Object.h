#pragma once
// The root of every engine object (game objects and components): it owns the object's slot in the
// handle table and knows the object's run-time class name.
#include <string>

#include "engine/core/Handle.h"

namespace iw {

class Object {
 public:
  Object() : id_(ObjectTable::acquire(this)) {}
  virtual ~Object() { ObjectTable::release(id_); }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  ObjectId objectId() const { return id_; }

  // The class name of the most derived type, without namespaces ("GameStat", "Text").
  const std::string& className() const;

 private:
  ObjectId id_;
};

template <class T>
Handle<T>::Handle(T* object) : id_(object ? static_cast<const Object*>(object)->objectId() : ObjectId{}) {}

// A handle to `object` viewed as T, absent when the object is not a T.
template <class T, class U>
Handle<T> handleCast(const Handle<U>& handle) {
  return Handle<T>(dynamic_cast<T*>(handle.get()));
}

}  // namespace iw
