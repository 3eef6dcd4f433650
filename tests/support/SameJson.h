#pragma once
// Two JSON documents with equal values of equal types all the way down: the library's == takes 1,
// 1u and 1.0 for equal, and 0.0 for -0.0, which a reader of documents must not confuse.
#include <cmath>
#include <cstddef>
#include <nlohmann/json.hpp>

namespace iw::test {

inline bool sameJson(const nlohmann::json& a, const nlohmann::json& b) {
  if (a.type() != b.type() || a.size() != b.size()) return false;
  if (a.is_object()) {
    for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib) {
      if (ia.key() != ib.key() || !sameJson(*ia, *ib)) return false;
    }
    return true;
  }
  if (a.is_array()) {
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (!sameJson(a[i], b[i])) return false;
    }
    return true;
  }
  return a == b && (!a.is_number_float() || std::signbit(a.get<double>()) == std::signbit(b.get<double>()));
}

}  // namespace iw::test
