#include "engine/core/Object.h"

#include <mutex>
#include <typeindex>
#include <unordered_map>

#include "engine/scene/FieldContext.h"

namespace iw {

const std::string& Object::className() const {
  // Shared by the engines of every thread; a name, once made, stays where it is.
  static std::mutex mutex;
  static std::unordered_map<std::type_index, std::string> names;
  const std::type_info& type = typeid(*this);
  std::lock_guard lock(mutex);
  auto found = names.find(type);
  if (found != names.end()) return found->second;
  return names.emplace(type, typeDisplayName(type)).first->second;
}

}  // namespace iw
