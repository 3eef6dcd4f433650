// The quick JSON reader against the library: whatever text the quick reader accepts, the library
// must accept too and give the same document, value types included, and its check must say what a
// read does. Any difference is a finding.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "engine/scene/FastJsonReader.h"
#include "tests/support/SameJson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::optional<nlohmann::json> quick = iw::FastJsonReader::read(text);
  if (iw::FastJsonReader::check(text) != quick.has_value()) std::abort();
  if (!quick) return 0;
  nlohmann::json library = nlohmann::json::parse(text, nullptr, false);
  if (library.is_discarded() || !iw::test::sameJson(*quick, library)) std::abort();
  return 0;
}
