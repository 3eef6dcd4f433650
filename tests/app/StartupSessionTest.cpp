/*
 * Plays the start of the game through the program's play command and checks the printed timeline
 * and the analytics events sent. The fixture's server stands for a working network; a closed port
 * or an unknown path stands for a broken one. A TestCollector plays the analytics server and can
 * be told to refuse events, which shows that they are kept with the profile and sent by the next
 * launch.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "support/Command.h"
#include "support/LocalHttpServer.h"
#include "support/TempDir.h"
#include "support/TestCollector.h"

namespace iw::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

// A whole launch on a fresh profile: splash, loading screen, main menu, with the connectivity probe
// answered by a local server (or by nothing, on a closed port).
class StartupSessionTest : public ::testing::Test {
 protected:
  // Extra options are inserted before the play command word. Twelve seconds leave about two after
  // the menu opens at 10.017, and the trace pattern prints when a retryPanel under any parent is
  // shown or hidden.
  CommandResult play(const std::string& probeUrl, std::vector<std::string> extra = {}) {
    std::vector<std::string> args{"--profile", ":memory:", "--set", "probe.url=" + probeUrl};
    args.insert(args.end(), extra.begin(), extra.end());
    args.insert(args.end(), {"play", "--seconds", "12", "--trace", "*/retryPanel"});
    return runIronwake(args);
  }
  LocalHttpServer probe{{{"/generate_204", [] { return LocalHttpServer::Reply{204, "", {}}; }}}};
};

TEST_F(StartupSessionTest, TheMainMenuOpensTenSecondsAfterLaunch) {
  CommandResult result = play(probe.url("/generate_204"));
  EXPECT_EQ(result.exitCode, 0) << result.err;
  // Then the bot works the menu's screens.
  EXPECT_THAT(result.out, StartsWith("[0.000] scene Splash (0)\n"));
  // The retry panel of the next test appears at 10.033, one sixtieth of a second after this scene
  // line.
  EXPECT_THAT(result.out, HasSubstr("[10.017] scene MainMenu (1)\n"));
  EXPECT_THAT(result.out, HasSubstr("] screen CashBundleScreen\n"));
  EXPECT_THAT(result.out, Not(HasSubstr("retryPanel")));
}

TEST_F(StartupSessionTest, AFailedProbeShowsTheRetryPanelAndFreezesTime) {
  // Two ways to fail: nothing listens on the port, or the server answers but does not know the
  // path.
  for (const std::string& url :
       {"http://127.0.0.1:" + std::to_string(TestCollector::unusedPort()) + "/", probe.url("/missing")}) {
    CommandResult result = play(url);
    EXPECT_THAT(result.out, StartsWith("[0.000] scene Splash (0)\n")) << url;
    // One string holds all three lines, so they must follow each other with nothing printed
    // between them.
    EXPECT_THAT(result.out, HasSubstr("[10.017] scene MainMenu (1)\n"
                                      "[10.033] shown InternetCheck/retryPanel\n"
                                      "[10.033] paused: retryPanel\n"))
        << url;
    // The bot presses Retry a few times, and gives up on a network that stays dead.
    EXPECT_EQ(result.exitCode, 4) << result.err;
    EXPECT_THAT(result.out, HasSubstr("] hidden InternetCheck/retryPanel\n")) << url;
    EXPECT_THAT(result.out,
                HasSubstr("] bot gave up: the connectivity check keeps failing (without internet, play with "
                          "--offline)\n"))
        << url;
  }
}

TEST_F(StartupSessionTest, TheCollectorReceivesTheLaunchEvents) {
  TestCollector collector;
  CommandResult result = play(probe.url("/generate_204"), {"--set", "analytics.collector=" + collector.url()});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  // Waits for the collector to have accepted two events before the names are read.
  ASSERT_TRUE(collector.waitForAccepted(2));
  std::vector<std::string> names = collector.acceptedNames();
  // An assertion, not an expectation, because the lines below index the list.
  ASSERT_GE(names.size(), 2u);
  EXPECT_EQ(names[0], "GameLaunch_com.ironwake.game");
  EXPECT_EQ(names[1], "VersionNo_1.0.0");
}

// The first launch's collector fails throughout; the second launch, on the same profile, delivers
// the first one's events before its own.
TEST_F(StartupSessionTest, EventsOfALaunchWhoseCollectorFailedArriveWithTheNextLaunch) {
  TestCollector collector;
  // A thousand 503 answers are meant to outlast every attempt of a three-second launch.
  collector.answerWith(std::vector<int>(1000, 503));
  TempDir dir;
  // A file, not :memory:, because the unsent events must survive the end of the first process.
  const std::filesystem::path profile = dir / "profile.db";
  std::vector<std::string> args{"--profile", profile.string(),
                                "--set",     "probe.url=" + probe.url("/generate_204"),
                                "--set",     "analytics.collector=" + collector.url(),
                                "play",      "--seconds",
                                "3"};
  CommandResult first = runIronwake(args);
  // A failing collector must not change the exit code, nor may the program report the events as
  // lost.
  EXPECT_EQ(first.exitCode, 0) << first.err;
  EXPECT_TRUE(collector.acceptedNames().empty());
  EXPECT_THAT(first.err, Not(HasSubstr("lost")));

  // With an empty list the collector accepts events again.
  collector.answerWith({});
  CommandResult second = runIronwake(args);
  EXPECT_EQ(second.exitCode, 0) << second.err;
  const std::vector<std::string> launch{"GameLaunch_com.ironwake.game", "VersionNo_1.0.0", "OnApplicationQuit"};
  std::vector<std::string> both = launch;
  both.insert(both.end(), launch.begin(), launch.end());
  // Compares the full list, so an event that is missing, doubled or out of order fails: three from
  // the first launch, then three from the second.
  EXPECT_EQ(collector.acceptedNames(), both);
  // The file next to the profile that holds waiting events must be gone once they are delivered.
  EXPECT_FALSE(std::filesystem::exists(profile.string() + "-analytics.jsonl"));
}

}  // namespace
}  // namespace iw::test
