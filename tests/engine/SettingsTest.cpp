/*
 * Checks how settings are merged from built-in defaults, a JSON file, environment variables and
 * KEY=VALUE assignments, with later sources winning. The fixture writes the file text afresh for
 * each load and passes the environment as a function, so the variables of the machine play no
 * part. Half of the tests read merged values through the typed getters; the others demand a
 * SettingsError whose message names its source and key.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <map>

#include "engine/core/Engine.h"
#include "engine/core/Settings.h"
#include "support/TempDir.h"

namespace iw::test {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::Not;

class SettingsTest : public ::testing::Test {
 protected:
  Settings load(const std::string& fileText, const std::map<std::string, std::string>& environment = {},
                const std::vector<std::string>& assignments = {}) {
    std::ofstream(file, std::ios::binary) << fileText;
    return Settings::load(file, fake(environment), assignments);
  }
  // The error message of a load that must fail.
  std::string failure(const std::string& fileText, const std::map<std::string, std::string>& environment = {},
                      const std::vector<std::string>& assignments = {}) {
    // Only SettingsError is expected, so other exceptions pass through and fail the test. If the
    // load succeeds, the failure is recorded and an empty text returned, which lets a caller with
    // a table go on to its next row.
    try {
      load(fileText, environment, assignments);
    } catch (const SettingsError& error) {
      return error.what();
    }
    ADD_FAILURE() << "the load succeeded";
    return {};
  }
  // The returned function owns its copy of the map, so a temporary map can be passed. A variable
  // that is not set gives nullopt, which differs from one set to an empty text.
  static Settings::Environment fake(std::map<std::string, std::string> variables) {
    return [variables = std::move(variables)](const std::string& name) -> std::optional<std::string> {
      auto found = variables.find(name);
      if (found == variables.end()) return std::nullopt;
      return found->second;
    };
  }
  TempDir dir;
  // Built from dir, so it must be declared after it: members are initialised in the order of
  // declaration.
  std::filesystem::path file = dir / "settings.json";
};

// The keys follow the layers: app.version is only in the file, app.identifier is replaced by the
// environment, and device.memory_mb goes from 1 to 2 to 3. An assignment splits at its first
// equals sign, so "feedback.mail=last=with=equals" keeps the other two in the value.
TEST_F(SettingsTest, EnvironmentOverridesTheFileAndTheLastAssignmentOverridesBoth) {
  Settings settings =
      load(R"({"app.version": "file", "app.identifier": "file", "feedback.mail": "file",
                               "device.memory_mb": 1})",
           {{"IRONWAKE_APP_IDENTIFIER", "env"}, {"IRONWAKE_FEEDBACK_MAIL", "env"}, {"IRONWAKE_DEVICE_MEMORY_MB", "2"}},
           {"feedback.mail=first", "device.memory_mb=3", "feedback.mail=last=with=equals"});
  EXPECT_EQ(settings.getString("app.version"), "file");
  EXPECT_EQ(settings.getString("app.identifier"), "env");
  EXPECT_EQ(settings.getString("feedback.mail"), "last=with=equals");
  EXPECT_EQ(settings.getInt("device.memory_mb"), 3);
  EXPECT_EQ(settings.getString("privacy.url"), "");  // in no source: the default
  EXPECT_TRUE(settings.getBool("analytics.enabled"));
}

// Dots become underscores and existing underscores stay, so "device.memory_mb" ends in
// DEVICE_MEMORY_MB.
TEST_F(SettingsTest, EnvironmentNamesAreThePrefixedUpperCaseKey) {
  EXPECT_EQ(Settings::environmentName("probe.url"), "IRONWAKE_PROBE_URL");
  EXPECT_EQ(Settings::environmentName("device.memory_mb"), "IRONWAKE_DEVICE_MEMORY_MB");
  EXPECT_EQ(Settings::environmentName("web.timeout_seconds"), "IRONWAKE_WEB_TIMEOUT_SECONDS");
}

TEST_F(SettingsTest, AssignedTextIsReadAsTheKeysType) {
  struct Case {
    std::string assignment;
    std::optional<SettingValue> expected;  // nothing: the assignment is refused
  };
  // The whole text must fit the type: "12mb" and "4096.0" are no integers, and "1" is no bool.
  // Numbers must also lie in the key's range. For web.timeout_seconds that is 0.1 to 600, so 600
  // passes while 0 and 1e10 are refused. A string is taken as it is, with its spaces and later
  // equals signs, and may be empty.
  const Case cases[] = {
      {"analytics.debug=true", true},
      {"analytics.debug=false", false},
      {"analytics.debug=1", std::nullopt},
      {"analytics.debug=TRUE", std::nullopt},
      {"device.memory_mb=4096", 4096},
      {"device.memory_mb=-5", std::nullopt},
      {"device.memory_mb=0", 0},
      {"device.memory_mb=4096.0", std::nullopt},
      {"device.memory_mb=", std::nullopt},
      {"device.memory_mb=99999999999", std::nullopt},
      {"device.memory_mb=12mb", std::nullopt},
      {"web.timeout_seconds=2.5", 2.5},
      {"web.timeout_seconds=3", 3.0},
      {"web.timeout_seconds=inf", std::nullopt},
      {"web.timeout_seconds=2,5", std::nullopt},
      {"web.timeout_seconds=1e10", std::nullopt},
      {"web.timeout_seconds=0", std::nullopt},
      {"web.timeout_seconds=600", 600.0},
      {"web.connect_timeout_seconds=-1", std::nullopt},
      {"probe.url=", std::string()},
      {"probe.url=http://h/?a=1&b= 2", std::string("http://h/?a=1&b= 2")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.assignment);
    std::string key = c.assignment.substr(0, c.assignment.find('='));
    if (!c.expected) {
      EXPECT_THAT(failure("{}", {}, {c.assignment}), AllOf(HasSubstr("--set"), HasSubstr('"' + key + '"')));
      continue;
    }
    Settings settings = load("{}", {}, {c.assignment});
    // The type held by `expected` picks the getter, and the getters throw on a key of another
    // type. The row "web.timeout_seconds=3" thus also shows that the text 3 is stored as a double.
    std::visit(
        [&](const auto& want) {
          using T = std::decay_t<decltype(want)>;
          // The branches for other types are discarded at compile time, since their comparisons
          // would not fit `want`. A type added to SettingValue needs a branch here, or its rows
          // would pass without a check.
          if constexpr (std::is_same_v<T, bool>) {
            EXPECT_EQ(settings.getBool(key), want);
          }
          if constexpr (std::is_same_v<T, int>) {
            EXPECT_EQ(settings.getInt(key), want);
          }
          if constexpr (std::is_same_v<T, double>) {
            EXPECT_EQ(settings.getDouble(key), want);
          }
          if constexpr (std::is_same_v<T, std::string>) {
            EXPECT_EQ(settings.getString(key), want);
          }
        },
        *c.expected);
  }
}

TEST_F(SettingsTest, FileErrorsNameTheFileAndTheKey) {
  struct Case {
    const char* text;
    const char* key;  // null when the error is about the whole file
  };
  // The first three rows break the file as a whole: a trailing comma, an array at the top, no
  // content. Two large numbers guard against narrowing before the range check: 4294967296 is 2 to
  // the power 32, and its low 32 bits are 0, a permitted value. 2000000 fits an int but exceeds
  // the limit of 1048576.
  const Case cases[] = {
      {R"({"probe.url": "x",})", nullptr},
      {R"(["probe.url"])", nullptr},
      {"", nullptr},
      {R"({"probe.urll": "x"})", "probe.urll"},
      {R"({"device.memory_mb": 2.5})", "device.memory_mb"},
      {R"({"device.memory_mb": "3072"})", "device.memory_mb"},
      {R"({"device.memory_mb": 4294967296})", "device.memory_mb"},
      {R"({"device.memory_mb": 18446744073709551615})", "device.memory_mb"},
      {R"({"analytics.enabled": 1})", "analytics.enabled"},
      {R"({"probe.url": 5})", "probe.url"},
      {R"({"web.timeout_seconds": "5"})", "web.timeout_seconds"},
      {R"({"web.timeout_seconds": 1e10})", "web.timeout_seconds"},
      {R"({"device.memory_mb": 2000000})", "device.memory_mb"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string message = failure(c.text);
    EXPECT_THAT(message, HasSubstr(file.string()));
    if (c.key) {
      EXPECT_THAT(message, HasSubstr('"' + std::string(c.key) + '"'));
    }
  }
  EXPECT_THAT(failure(R"({"web.timeout_seconds": 1e10})"),
              HasSubstr("\"web.timeout_seconds\" must be between 0.1 and 600 (seconds)"));
  // The same range applies to a value from the environment, and the message then starts with the
  // variable instead of the file.
  EXPECT_THAT(failure("{}", {{"IRONWAKE_DEVICE_MEMORY_MB", "2000000"}}),
              HasSubstr("IRONWAKE_DEVICE_MEMORY_MB: \"device.memory_mb\" must be between 0 and 1048576 (MB)"));
  EXPECT_EQ(load(R"({"web.timeout_seconds": 2})").getDouble("web.timeout_seconds"), 2.0);  // integers are numbers
  // Calls Settings::load directly from here on, because the fixture's load would write the file
  // again. A missing file is an error, while one holding just {} is accepted.
  std::filesystem::remove(file);
  try {
    Settings::load(file, fake({}), {});
    ADD_FAILURE() << "a missing file loaded";
  } catch (const SettingsError& error) {
    EXPECT_THAT(error.what(), HasSubstr(file.string()));
  }
}

TEST_F(SettingsTest, EnvironmentAndAssignmentErrorsNameTheSourceAndTheKey) {
  // An unknown key in an assignment is an error, unlike an unknown variable with the prefix, which
  // is ignored as shown at the end of this test.
  EXPECT_THAT(failure("{}", {}, {"nope.key=1"}), AllOf(HasSubstr("--set"), HasSubstr("\"nope.key\"")));
  EXPECT_THAT(failure("{}", {}, {"probe.url"}),
              AllOf(HasSubstr("--set"), HasSubstr("probe.url"), HasSubstr("KEY=VALUE")));
  // The environment may hold secrets: the message names the variable and the key, never the value.
  EXPECT_THAT(
      failure("{}", {{"IRONWAKE_DEVICE_MEMORY_MB", "s3cret"}}),
      AllOf(HasSubstr("IRONWAKE_DEVICE_MEMORY_MB"), HasSubstr("\"device.memory_mb\""), Not(HasSubstr("s3cret"))));
  // Variables of the prefix that name no key are someone else's (IRONWAKE_PROFILE, ...).
  EXPECT_NO_THROW(load("{}", {{"IRONWAKE_PROFILE", "x"}, {"IRONWAKE_NOT_A_KEY", "x"}}));
}

// A default-constructed Settings already knows the keys and their types. Getters do not convert:
// an integer key cannot be read as a double, even though a file may give an integer for a double
// key.
TEST_F(SettingsTest, ReadsOfAnUnknownKeyOrAnotherTypeThrow) {
  Settings settings;
  EXPECT_THROW(settings.getString("nope"), SettingsError);
  EXPECT_THROW(settings.getBool("probe.url"), SettingsError);
  EXPECT_THROW(settings.getDouble("device.memory_mb"), SettingsError);
  EXPECT_THROW(settings.getInt("web.timeout_seconds"), SettingsError);
  EXPECT_THROW(settings.getString("analytics.enabled"), SettingsError);
}

// Loads the real file with an empty environment and no assignments, so the result depends on its
// contents alone. The version is compared literally, so changing it in settings.json means
// changing it here too.
TEST_F(SettingsTest, TheShippedFileLoadsAndNamesAPlainHttpProbe) {
  Settings settings = Settings::load(Engine::builtInDataDir() / "settings.json", fake({}), {});
  EXPECT_TRUE(settings.getString("probe.url").starts_with("http://"));
  EXPECT_EQ(settings.getString("app.version"), "1.0.0");
}

}  // namespace
}  // namespace iw::test
