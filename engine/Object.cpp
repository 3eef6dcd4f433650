/*
 * Caches one display name per run-time type; rehashing does not move map elements, so references
 * returned earlier stay valid.
 */
#include "engine/Object.h"

#include <typeindex>
#include <unordered_map>

#include "engine/FieldContext.h"

namespace iw {

const std::string& Object::className() const {
  static std::unordered_map<std::type_index, std::string> names;
  const std::type_info& type = typeid(*this);
  auto found = names.find(type);
  if (found != names.end()) return found->second;
  return names.emplace(type, typeDisplayName(type)).first->second;
}

}  // namespace iw
