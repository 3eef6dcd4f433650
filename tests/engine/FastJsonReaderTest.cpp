// The quick reader gives exactly the library's document, number types included, or declines; it never
// accepts a text the library refuses, so every error message still comes from the library's parse.
// Its check says what a read would do.
#include <gmock/gmock.h>

#include <string>

#include "engine/scene/FastJsonReader.h"
#include "engine/scene/JsonText.h"
#include "support/SameJson.h"

namespace iw::test {
namespace {

using nlohmann::json;

TEST(FastJsonReader, ReadsWhatTheLibraryReadsToTheType) {
  const char* const texts[] = {
      R"({"b": 1, "a": [true, false, null], "c": {}, "d": [], "e": ""})",
      " \t\r\n[0, -0, 7, -7, 999999999999999999, -999999999999999999] \n",
      "[1.0, -0.0, 2.5e-3, 1E5, 6.02e+23, 0.1, 1.7976931348623157e308, 5e-324]",
      R"(["plain", "\"\\\/\b\f\n\r\t", "a\\nb", "tab\tless"])",
      R"({"k": 1, "k": [2], "j": 3})",  // a key given twice: the later value, in the key's place
      R"("top")",
      "12",
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    std::optional<json> quick = FastJsonReader::read(text);
    ASSERT_TRUE(quick.has_value());
    EXPECT_TRUE(FastJsonReader::check(text));
    EXPECT_TRUE(sameJson(*quick, json::parse(text))) << quick->dump();
  }
}

TEST(FastJsonReader, LeavesToTheLibraryWhatItDoesNotHandle) {
  // Valid JSON, which parseJsonText still reads (through the library).
  const std::string valid[] = {
      "[\"caf\xc3\xa9\"]",     R"(["\u00e9\ud83d\ude00"])", "\xef\xbb\xbf[1]",
      "[1234567890123456789]", "[-18446744073709551616]",   "[1e-400]",
  };
  for (const std::string& text : valid) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(FastJsonReader::read(text).has_value());
    EXPECT_FALSE(FastJsonReader::check(text));
    EXPECT_TRUE(sameJson(parseJsonText(text, "f.json"), json::parse(text)));
  }
  // Not JSON: declined, so the library's parse names the problem.
  const std::string invalid[] = {
      "",
      " ",
      "{",
      "[1,]",
      "[,1]",
      "{\"a\" 1}",
      "{\"a\":}",
      "{a: 1}",
      "{\"a\": 1,}",
      "01",
      "1.",
      ".5",
      "-",
      "1e",
      "+1",
      "tru",
      "nul",
      "truex",
      "\"a",
      "\"\x01\"",
      "\"\\x\"",
      "\"\\",
      "[1] x",
      "[1][2]",
      "1e400",
      "-1e400",
      "[\"\xff\"]",
      std::string(kMaxJsonDepth + 1, '[') + std::string(kMaxJsonDepth + 1, ']'),
  };
  for (const std::string& text : invalid) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(FastJsonReader::read(text).has_value());
    EXPECT_FALSE(FastJsonReader::check(text));
    EXPECT_THROW(parseJsonText(text, "f.json"), JsonTextError);
  }
  std::string deepest = std::string(kMaxJsonDepth, '[') + std::string(kMaxJsonDepth, ']');
  EXPECT_TRUE(FastJsonReader::read(deepest).has_value());
  EXPECT_TRUE(FastJsonReader::check(deepest));
}

}  // namespace
}  // namespace iw::test
