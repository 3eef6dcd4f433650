// Which backend a configuration yields, and in which order the settings win.
#include <gtest/gtest.h>

#include <typeindex>

#include "engine/analytics/AnalyticsConfig.h"
#include "engine/analytics/FileAnalyticsBackend.h"
#include "engine/analytics/NullAnalyticsBackend.h"
#include "support/TempDir.h"
#include "support/TestCollector.h"

namespace iw {
namespace {

TEST(AnalyticsConfigTest, CollectorUrlWinsOverFileWhichWinsOverNothing) {
  struct Case {
    bool url;
    bool file;
    std::type_index made;
  };
  const Case cases[] = {
      {true, true, typeid(HttpAnalyticsBackend)},
      {true, false, typeid(HttpAnalyticsBackend)},
      {false, true, typeid(FileAnalyticsBackend)},
      {false, false, typeid(NullAnalyticsBackend)},
  };
  test::TempDir dir;
  // Nothing is sent, so nothing is contacted; the port only has to be well formed.
  const std::string url = "http://127.0.0.1:" + std::to_string(test::TestCollector::unusedPort()) + "/events";
  for (const Case& c : cases) {
    AnalyticsConfig config;
    config.clientId = "ironwake-test";
    if (c.url) config.collectorUrl = url;
    if (c.file) config.file = (dir / "events.jsonl").string();
    const std::unique_ptr<AnalyticsBackend> backend = makeAnalyticsBackend(config);
    ASSERT_NE(backend, nullptr);
    const AnalyticsBackend& made = *backend;
    EXPECT_EQ(std::type_index(typeid(made)), c.made) << "url " << c.url << ", file " << c.file;
    if (c.url) {
      EXPECT_FALSE(std::filesystem::exists(dir / "events.jsonl")) << "opened a file it does not write";
    }
  }
}

}  // namespace
}  // namespace iw
