/*
 * Runs whole play sessions as separate processes and judges them by exit code, output and the
 * events a local collector receives. The fixture gives each test its own profile file and a local
 * server for the connectivity probe, and play puts the command line together. One test asks for
 * locked choices; the other follows a purchase through to its analytics events.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "support/Command.h"
#include "support/LocalHttpServer.h"
#include "support/TempDir.h"
#include "support/TestCollector.h"

namespace iw::test {
namespace {

using ::testing::HasSubstr;
using ::testing::IsSupersetOf;
using ::testing::Not;

// `ironwake play` from the launch, the bot working the main menu's screens, with the connectivity
// probe answered by a local server.
class MenuSessionTest : public ::testing::Test {
 protected:
  // Settings go before the play command and the options after it, so a --set pair belongs in the
  // second argument and a choice such as --map in the first.
  CommandResult play(const std::vector<std::string>& options, const std::vector<std::string>& settings = {}) {
    std::vector<std::string> args{"--profile", profile, "--set", "probe.url=" + probe.url("/generate_204")};
    args.insert(args.end(), settings.begin(), settings.end());
    args.push_back("play");
    args.insert(args.end(), options.begin(), options.end());
    return runIronwake(args);
  }
  LocalHttpServer probe{{{"/generate_204", [] { return LocalHttpServer::Reply{204, "", {}}; }}}};
  TempDir dir;
  std::string profile = (dir / "profile.db").string();
};

TEST_F(MenuSessionTest, AChoiceTheMenuKeepsLockedEndsTheSessionNamingWhy) {
  struct Case {
    std::vector<std::string> options;
    std::string why;
  };
  // The three runs share one profile that starts empty, so each choice meets the locks of a new
  // player.
  for (const Case& c :
       {Case{{"--mode", "team"}, "team battle is locked on the mode screen: it opens once five levels are open"},
        Case{{"--map", "3"}, "map 3 (Outpost) is locked: the level screen shows every level locked"},
        Case{{"--map", "0", "--level", "5"}, "level 5 of map 0 (Harbour) is locked"}}) {
    CommandResult result = play(c.options);
    EXPECT_EQ(result.exitCode, 1) << c.why;
    EXPECT_THAT(result.err, HasSubstr("ironwake: the bot cannot play the match asked for: " + c.why)) << result.err;
    // A result line has its name right after the bracket closing the time, so this shows that no
    // match was reported.
    EXPECT_THAT(result.out, Not(HasSubstr("] result "))) << c.why;
  }
}

TEST_F(MenuSessionTest, TheMenusEventsReachTheCollectorByName) {
  ASSERT_EQ(runIronwake({"--profile", profile, "profile", "set", "Cash", "20000"}).exitCode, 0);
  TestCollector collector;
  CommandResult result = play({"--matches", "1"}, {"--set", "analytics.collector=" + collector.url()});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  // The session starts with 20000, less than the price, and has gained 1250 by the time of the
  // purchase: 21250 - 20500 = 750.
  EXPECT_THAT(result.out, HasSubstr("] bought QK price=20500 cash=21250->750\n"));
  // Waits for the events to arrive before their names are read. The names are then matched as a
  // subset, so other events and a different order are accepted.
  ASSERT_TRUE(collector.waitForAccepted(8));
  EXPECT_THAT(collector.acceptedNames(),
              IsSupersetOf({"play_btn_click", "DailyReward_Day_1", "weapon_12_purchased", "QK_Buy"}));
}

}  // namespace
}  // namespace iw::test
