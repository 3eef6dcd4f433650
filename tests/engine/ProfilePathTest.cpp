/*
 * Pins down where the player's profile file goes, given a command-line flag and three environment
 * variables. The fixture copies the real environment in its constructor and puts it back in its
 * destructor, so a test may set or unset the variables freely in between.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/prefs/ProfilePath.h"

namespace iw {
namespace {

// The restore pairs these names with the saved values by index, so both loops must walk this one
// array in the same order.
constexpr const char* kVariables[] = {"IRONWAKE_PROFILE", "XDG_DATA_HOME", "HOME"};

// Each case sets the three variables (nullptr leaves one unset) and restores the real ones after.
class ProfilePathTest : public ::testing::Test {
 protected:
  ProfilePathTest() {
    for (const char* name : kVariables) {
      const char* value = std::getenv(name);
      // The value is copied into a string because the pointer from getenv may stop being valid
      // once setenv or unsetenv changes that variable.
      saved_.emplace_back(value ? std::optional<std::string>(value) : std::nullopt);
    }
  }
  ~ProfilePathTest() override {
    for (std::size_t i = 0; i < std::size(kVariables); ++i) {
      // An unset variable was saved as nullopt and becomes nullptr here, so it ends up unset again
      // and not set to an empty string.
      assign(kVariables[i], saved_[i] ? saved_[i]->c_str() : nullptr);
    }
  }

  static void assign(const char* name, const char* value) {
    if (value) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }

 private:
  std::vector<std::optional<std::string>> saved_;
};

// The order is flag, IRONWAKE_PROFILE, XDG_DATA_HOME, HOME. The first two are used as the whole
// path, while the last two are directories that get a suffix. An empty variable falls through just
// like an unset one.
TEST_F(ProfilePathTest, SourcesTakePrecedenceInOrder) {
  struct Case {
    std::optional<std::string> flag;
    const char* profile;
    const char* dataHome;
    const char* home;
    const char* expected;
  };
  const Case cases[] = {
      {"/flag/p.db", "/env/p.db", "/xdg", "/home/u", "/flag/p.db"},
      {std::nullopt, "/env/p.db", "/xdg", "/home/u", "/env/p.db"},
      {std::nullopt, "", "/xdg", "/home/u", "/xdg/ironwake/profile.db"},
      {std::nullopt, nullptr, "/xdg", "/home/u", "/xdg/ironwake/profile.db"},
      {std::nullopt, nullptr, "", "/home/u", "/home/u/.local/share/ironwake/profile.db"},
      {std::nullopt, nullptr, nullptr, "/home/u", "/home/u/.local/share/ironwake/profile.db"},
      {"relative.db", nullptr, nullptr, nullptr, "relative.db"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    // All three are assigned for each case, since the environment would otherwise carry over from
    // the case before.
    assign("IRONWAKE_PROFILE", c.profile);
    assign("XDG_DATA_HOME", c.dataHome);
    assign("HOME", c.home);
    EXPECT_EQ(resolveProfilePath(c.flag), std::filesystem::path(c.expected));
  }
}

// Mixes empty and unset variables: neither may pass for a directory, or the profile would land in
// a path relative to nothing.
TEST_F(ProfilePathTest, NowhereToPutTheProfileThrows) {
  assign("IRONWAKE_PROFILE", "");
  assign("XDG_DATA_HOME", nullptr);
  assign("HOME", "");
  EXPECT_THROW(resolveProfilePath(std::nullopt), PreferenceStoreError);
}

}  // namespace
}  // namespace iw
