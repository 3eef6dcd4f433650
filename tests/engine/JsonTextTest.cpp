// Reading the JSON files: whatever the text holds, a reader reports an error naming the file, the
// line and the field, and never lets the JSON library's own exceptions out.
#include <gmock/gmock.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "SceneFiles.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineConfig.h"
#include "engine/core/Settings.h"
#include "engine/scene/BuildList.h"
#include "engine/scene/DataAssets.h"
#include "engine/scene/JsonText.h"
#include "engine/scene/SceneError.h"

namespace iw::test {
// A value whose codec reads its JSON without looking first, as a careless codec of a game type might.
struct Careless {
  // The JSON form is an object with a "text" string, such as {"text": "abc"}; dump writes the same
  // shape back.
  std::string text;
};
}  // namespace iw::test

// Deriving from PlainCodec and defining load and dump is what lets a Careless be a field of a
// reflected type, as Prices::note is.
template <>
struct iw::FieldCodec<iw::test::Careless> : iw::PlainCodec<iw::test::Careless> {
  static void load(const nlohmann::json& j, iw::test::Careless& v, LoadContext&) {
    // at() throws when the key is absent and get() throws when the value is not a string. Neither
    // is caught here and the LoadContext is ignored, so whoever calls this codec has to turn the
    // exception into a problem of the field.
    v.text = j.at("text").get<std::string>();
  }
  static void dump(const iw::test::Careless& v, nlohmann::json& out, DumpContext&) { out = {{"text", v.text}}; }
};

namespace iw::test {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;

// A data asset's record.
struct Prices {
  std::vector<int> list;
  Careless note;
  // The names given here are both the JSON keys and the start of the paths that the tests expect
  // in messages, such as "list[1]" and "note".
  static void reflect(FieldList<Prices>& f) { f.field("list", &Prices::list).field("note", &Prices::note); }
};

// The message of what `read` throws, or a note that it threw nothing.
std::string errorOf(const std::function<void()>& read) {
  // Only exceptions derived from std::exception become text. Anything else leaves this function
  // and fails the calling test.
  try {
    read();
  } catch (const std::exception& error) {
    return error.what();
  }
  // This text holds none of the substrings the tests look for, so a read that wrongly succeeds
  // fails the match and shows why.
  return "read without error";
}

TEST(JsonText, EveryReaderNamesFileLineAndFieldOfANumberPastADouble) {
  struct Case {
    const char* file;
    const char* text;  // "1e400" sits on line 3 in the field named `field`
    const char* field;
    std::function<void(const TempDir& dir, const std::filesystem::path& file)> read;
  };
  // Each call builds a new engine on the case's own directory. The returned pointer lives until
  // the end of the caller's full expression, so the engine outlasts the read made through it.
  auto engineOn = [](const TempDir& dir) {
    EngineConfig config;
    config.dataDir = dir.path();
    return std::make_unique<Engine>(std::move(config));
  };
  // The data asset and sound readers are given no path and look up a file by name under dataDir,
  // so their file names in this table matter. Lines in messages count from 1, while array indexes
  // in field paths count from 0: the second number of the first object's position is
  // objects[0].position[1].
  const Case cases[] = {
      {"settings.json", "{\n  \"probe.url\": \"\",\n  \"web.timeout_seconds\": 1e400\n}", "web.timeout_seconds",
       [](const TempDir&, const std::filesystem::path& file) {
         Settings::load(file, [](const std::string&) { return std::nullopt; }, {});
       }},
      {"scene.json", "{\"objects\": [\n  {\"name\": \"A\",\n   \"position\": [0, 1e400, 0]}]}",
       "objects[0].position[1]",
       [&](const TempDir& dir, const std::filesystem::path& file) {
         engineOn(dir)->loadSceneFile(file, {0, "A"});
       }},
      {"Prices.json", "{\"list\": [\n  1,\n  1e400]}", "list[1]",
       [&](const TempDir& dir, const std::filesystem::path&) { engineOn(dir)->dataAssets().get<Prices>("Prices"); }},
      {"sounds.json", "{\"clips\": [\n  {\"name\": \"A\",\n   \"length\": 1e400}]}", "clips[0].length",
       [&](const TempDir& dir, const std::filesystem::path&) { engineOn(dir)->audio().clip("A"); }},
      {"build.json", "[\n  {\"name\": \"A\", \"file\": \"a.json\",\n   \"index\": 1e400}]", "[0].index",
       [](const TempDir&, const std::filesystem::path& file) { BuildList::load(file); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    TempDir dir;
    std::filesystem::path file = writeFile(dir, c.file, c.text);
    // The column is left out of the match because it differs between the cases; the line is 3 in
    // each of them.
    EXPECT_THAT(errorOf([&] { c.read(dir, file); }),
                AllOf(HasSubstr(file.string() + ": not valid JSON at line 3, column "),
                      HasSubstr("field \"" + std::string(c.field) + "\""), HasSubstr("1e400 is out of range")));
  }
}

TEST(JsonText, SyntaxEncodingAndNestingErrorsSayWhere) {
  struct Case {
    std::string text;
    const char* expected;
  };
  // Columns count from 1 and point at the character where reading failed. In " tru]" the bracket
  // that breaks the literal is column 5, and two elements are already complete, hence a[2]. After
  // a closed root value, or in empty text, there is no field to name. With 128 levels allowed, the
  // 129th bracket is the one refused.
  const Case cases[] = {
      {"{\"a\": [1,\n 2,\n tru]}", "line 3, column 5, field \"a[2]\": syntax error"},
      {"{\"a\": {\"b\": \"\xff\"}}",
       "field \"a.b\": syntax error while parsing value - invalid string: ill-formed UTF-8"},
      {"{\"a\": 1} x", "line 1, column 10: syntax error"},
      {"", "line 1, column 1: syntax error"},
      {std::string(kMaxJsonDepth + 1, '['), "column 129, field \"[0][0]"},
      {std::string(kMaxJsonDepth + 1, '['), "nested deeper than 128 levels"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The text is parsed from memory; "f.json" serves as the name for messages and is never
    // written.
    EXPECT_THAT(errorOf([&] { parseJsonText(c.text, "f.json"); }), HasSubstr(c.expected));
    EXPECT_THROW(parseJsonText(c.text, "f.json"), JsonTextError);
  }
  // Exactly 128 levels must still parse, which pins the limit from the accepted side.
  std::string deepest = std::string(kMaxJsonDepth, '[') + std::string(kMaxJsonDepth, ']');
  EXPECT_NO_THROW(parseJsonText(deepest, "f.json"));
  EXPECT_EQ(parseJsonText(R"({"a": [1, {"b": null}], "c": "d"})", "f.json"),
            nlohmann::json::parse(R"({"a": [1, {"b": null}], "c": "d"})"));
}

// These numbers are valid JSON that the parser can hold: 1e39 fits a double but not a float, and
// the two integers are the ends of the unsigned and signed 64-bit ranges. The refusal therefore
// has to come from the field's codec. A bad component of a vector is reported for the vector as a
// whole.
TEST(JsonText, NumbersPastAFieldsRangeAreProblemsOfTheField) {
  registerTestComponents();
  struct Case {
    const char* fields;
    const char* expected;
  };
  const Case cases[] = {
      {R"({"speed": 1e39})", "Holder.speed: 1e+39 is out of range"},
      {R"({"count": 18446744073709551615})", "Holder.count: 18446744073709551615 is out of range"},
      {R"({"count": -9223372036854775808})", "Holder.count: -9223372036854775808 is out of range"},
      {R"({"offset": [0, -1e39, 0]})", "Holder.offset: expected [x, y, z]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fields);
    TempDir dir;
    Engine engine;
    std::filesystem::path file = writeFile(
        dir, "scene.json",
        std::string(R"({"objects": [{"name": "A", "components": [{"type": "Holder", "fields": )") + c.fields + "}]}]}");
    EXPECT_THAT(errorOf([&] { engine.loadSceneFile(file, {0, "A"}); }), HasSubstr(c.expected));
  }
}

// The record has two faults, and both must appear in one message. Reading 5 as a string makes the
// library throw inside Careless's codec; its wording is kept behind the field's path, and the
// exception must not stop the list from being checked.
TEST(JsonText, ALibraryExceptionInAFieldIsAProblemOfThatField) {
  TempDir dir;
  writeFile(dir, "Prices.json", R"({"note": {"text": 5}, "list": [1, "x"]})");
  EngineConfig config;
  config.dataDir = dir.path();
  Engine engine(std::move(config));
  std::string error = errorOf([&] { engine.dataAssets().get<Prices>("Prices"); });
  EXPECT_THAT(error, HasSubstr("Prices.json: note: type must be string, but is number"));
  EXPECT_THAT(error, HasSubstr("Prices.json: list[1]: expected a whole number"));  // the load went on
}

}  // namespace
}  // namespace iw::test
