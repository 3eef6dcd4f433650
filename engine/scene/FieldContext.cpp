/*
 * Turns a load problem into a line of text that says where it lies, and a reference string into
 * the object it names. Both requireCount and resolve report through error, which appends to the
 * caller's problem list instead of throwing, so a load can go on and gather several problems.
 */
#include "engine/scene/FieldContext.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <cstdlib>
#include <memory>

namespace iw {

void LoadContext::error(std::string_view message) {
  std::string where = file_;
  if (!object_.empty()) where += ": " + object_;
  // File "a.json", object "Root", owner "GameStat" and field "items[2]" give "a.json: Root:
  // GameStat.items[2]: ..."; an empty part drops out with its separator.
  if (!owner_.empty() || !field_.empty()) {
    where += ": ";
    where += owner_;
    if (!owner_.empty() && !field_.empty()) where += '.';
    where += field_;
  }
  problems_.push_back(fmt::format("{}: {}", where, message));
}

bool LoadContext::requireCount(std::string_view field, std::size_t count, std::size_t minimum, std::string_view why) {
  if (count >= minimum) return true;
  fieldError(field,
             fmt::format("has {} {}, needs at least {}: {}", count, count == 1 ? "entry" : "entries", minimum, why));
  return false;
}

GameObject* LoadContext::resolve(std::string_view reference, std::string& componentType) {
  componentType.clear();
  if (reference.size() < 2 || reference.front() != '@') {
    error(fmt::format("expected a reference \"@id\", \"@id/Type\" or \"@template/name\", got \"{}\"", reference));
    return nullptr;
  }
  std::string_view body = reference.substr(1);
  // The search starts past "template/" so that its slash is not taken for the one before a type:
  // "@template/Orc/Health" has head 9 and slash 12, giving "template/Orc" and "Health".
  std::size_t head = body.starts_with("template/") ? std::string_view("template/").size() : 0;
  std::size_t slash = body.find('/', head);
  std::string_view target = body.substr(0, slash);
  if (slash != std::string_view::npos) componentType = std::string(body.substr(slash + 1));
  std::string whyNot;
  GameObject* object = resolver_ ? resolver_->resolveObject(fmt::format("@{}", target), whyNot) : nullptr;
  if (!object) error(fmt::format("dangling reference \"{}\"{}", reference, whyNot.empty() ? "" : ": " + whyNot));
  return object;
}

std::string typeDisplayName(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle allocates its result with malloc, so free must release it.
  std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                        &std::free);
  std::string name = status == 0 && demangled ? demangled.get() : type.name();
  if (auto colons = name.rfind("::"); colons != std::string::npos) name.erase(0, colons + 2);
  return name;
}

}  // namespace iw
