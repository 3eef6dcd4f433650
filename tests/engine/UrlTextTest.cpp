/*
 * Checks the URL text helpers against fixed strings: percent encoding, the building of mailto
 * links and the reading of a link's scheme.
 */
#include <gtest/gtest.h>

#include "engine/platform/UrlText.h"

namespace iw::test {
namespace {

TEST(UrlTextTest, PercentEncodingKeepsOnlyUnreservedCharacters) {
  // Encoding goes byte by byte, so the two-byte UTF-8 letter gives "%C3%A9". The last input states
  // its length because a zero byte would otherwise end the string.
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"AZaz09-._~", "AZaz09-._~"},
      {"a b", "a%20b"},
      {"a+b&c=d/e?f#g%h@i", "a%2Bb%26c%3Dd%2Fe%3Ff%23g%25h%40i"},
      {"\xC3\xA9\n\t", "%C3%A9%0A%09"},
      {std::string("\0\xFF", 2), "%00%FF"},
  };
  for (const auto& [text, encoded] : cases) EXPECT_EQ(url::percentEncode(text), encoded) << text;
}

TEST(UrlTextTest, MailtoEncodesEachPartAndLeavesOutEmptyOnes) {
  EXPECT_EQ(
      url::mailto("help@example.invalid", "Ironwake 1.0 & more", "Line one\nLine two: 100%?"),
      "mailto:help@example.invalid?subject=Ironwake%201.0%20%26%20more&body=Line%20one%0ALine%20two%3A%20100%25%3F");
  EXPECT_EQ(url::mailto("a@b", "", "x"), "mailto:a@b?body=x");
  EXPECT_EQ(url::mailto("a@b", "s", ""), "mailto:a@b?subject=s");
  // The "?" in the address is escaped, so it can't start a header list; the "@" stays as it is.
  EXPECT_EQ(url::mailto("a?cc=evil@b", "", ""), "mailto:a%3Fcc%3Devil@b");
}

TEST(UrlTextTest, SchemeIsTheLowerCasedWellFormedPrefix) {
  // A scheme starts with a letter and ends at the colon; anything malformed before it gives an
  // empty result.
  const std::pair<std::string, std::string> cases[] = {
      {"https://x", "https"},
      {"HTTP://x", "http"},
      {"mailto:a@b", "mailto"},
      {"svn+ssh://x", "svn+ssh"},
      {"//x", ""},
      {"-x:y", ""},
      {"1http://x", ""},
      {"no scheme", ""},
      {":x", ""},
      {"ht tp://x", ""},
      {"", ""},
  };
  for (const auto& [link, scheme] : cases) EXPECT_EQ(url::scheme(link), scheme) << link;
}

}  // namespace
}  // namespace iw::test
