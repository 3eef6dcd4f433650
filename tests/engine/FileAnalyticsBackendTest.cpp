// The file backend on real files: what each line holds, that lines reach the file as they are sent,
// that runs append, and how an unusable path is reported.
#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <system_error>
#include <vector>

#include "engine/analytics/FileAnalyticsBackend.h"
#include "support/TempDir.h"

namespace iw {
namespace {
namespace fs = std::filesystem;

std::vector<std::string> readLines(const fs::path& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(FileAnalyticsBackendTest, WritesEachEventAsItsOwnJsonLineAtOnceAndAppendsAcrossRuns) {
  test::TempDir dir;
  const fs::path path = dir / "events.jsonl";
  {
    FileAnalyticsBackend backend(path);
    backend.send({"Game_Launch", 0.0, {}});
    EXPECT_EQ(readLines(path), std::vector<std::string>{R"({"name":"Game_Launch","t":0.0})"});
    backend.send({"SP_EP_1_lvl_3_complt", 12.5, {{"stars", "3"}, {"deaths", "0"}}});
  }
  FileAnalyticsBackend(path).send({"Game_Quit", 99.25, {}});

  const std::vector<std::string> expected = {
      R"({"name":"Game_Launch","t":0.0})",
      R"({"name":"SP_EP_1_lvl_3_complt","t":12.5,"params":{"deaths":"0","stars":"3"}})",
      R"({"name":"Game_Quit","t":99.25})",
  };
  EXPECT_EQ(readLines(path), expected);
}

TEST(FileAnalyticsBackendTest, AnyNameStaysOneParsableLine) {
  struct Case {
    std::string name;
    std::string readBack;
  };
  const std::vector<Case> cases = {
      {"quote \" and backslash \\", "quote \" and backslash \\"},
      {"two\nlines\tand a tab", "two\nlines\tand a tab"},
      {"niveau \xc3\xa9t\xc3\xa9", "niveau \xc3\xa9t\xc3\xa9"},
      {"bad \xff byte", "bad \xef\xbf\xbd byte"},  // not UTF-8: replaced, not a failure
  };
  test::TempDir dir;
  {
    FileAnalyticsBackend backend(dir / "events.jsonl");
    for (const Case& c : cases) backend.send({c.name, 1.0, {{c.name, c.name}}});
  }
  const std::vector<std::string> lines = readLines(dir / "events.jsonl");
  ASSERT_EQ(lines.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const nlohmann::json line = nlohmann::json::parse(lines[i], nullptr, false);
    ASSERT_FALSE(line.is_discarded()) << lines[i];
    EXPECT_EQ(line["name"], cases[i].readBack);
    EXPECT_EQ(line["params"][cases[i].readBack], cases[i].readBack);
  }
}

TEST(FileAnalyticsBackendTest, UnusablePathThrowsNamingThePathAndTheReason) {
  struct Case {
    const char* name;
    int error;
    const char* reason;
  };
  const Case cases[] = {
      {"missing-folder/events.jsonl", ENOENT, "No such file or directory"},
      {"", EISDIR, "Is a directory"},  // the temporary folder itself
  };
  test::TempDir dir;
  for (const Case& c : cases) {
    const fs::path path = dir / c.name;
    try {
      FileAnalyticsBackend backend(path);
      ADD_FAILURE() << "opened " << path;
    } catch (const std::system_error& error) {
      EXPECT_EQ(error.code().value(), c.error) << path;
      EXPECT_NE(std::string(error.what()).find(path.string()), std::string::npos) << error.what();
      EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace iw
