// libcurl is loaded on first use: a library that is not there, or is not libcurl, leaves a reason a
// request can report instead of a crash.
#include <gmock/gmock.h>

#include "engine/platform/CurlLibrary.h"

namespace iw::test {
namespace {

using ::testing::HasSubstr;

TEST(CurlLibrary, LoadsTheRealLibraryAndNamesWhatIsWrongWithOthers) {
  struct Case {
    const char* fileName;
    bool loaded;
    const char* problem;
  };
  const Case cases[] = {
      {"libcurl.so.4", true, ""},
      {"libno-such-network.so.1", false, "the network library libno-such-network.so.1 cannot be loaded ("},
      {"libm.so.6", false, "the network library libm.so.6 has no curl_global_init"},
  };
  for (const Case& c : cases) {
    CurlLibrary library(c.fileName);
    EXPECT_EQ(library.loaded(), c.loaded) << c.fileName;
    EXPECT_THAT(library.problem(), HasSubstr(c.problem)) << c.fileName;
    if (c.loaded) {
      EXPECT_STREQ(library.easy_strerror(CURLE_OK), "No error");
    }
  }
}

}  // namespace
}  // namespace iw::test
