// Scripts of `ironwake run-script`: the input is a script file. A script the parser refuses is a
// ScriptError; anything else leaving the parse, or any memory error, is a finding.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "app/session/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  try {
    iw::app::parseScript(in, "fuzz.txt");
  } catch (const iw::app::ScriptError&) {
  }
  return 0;
}
