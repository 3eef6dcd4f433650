/*
 * Checks the simulate command, which plays batches of bot sessions and writes a report folder, and
 * the report's arithmetic. Most tests start the program, then read report.json from the folder
 * given with --out and compare it with the exit code and printed text. One test skips the program
 * and builds a SimulationReport from hand-written outcomes, so its figures can be worked out by
 * hand. The fixture's local server answers the connectivity probe; the command tests without the
 * fixture either end before a session starts or run with --offline.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <thread>

#include "app/simulation/SimulationReport.h"
#include "support/Command.h"
#include "support/LocalHttpServer.h"
#include "support/TempDir.h"
#include "support/TestCollector.h"

namespace iw::test {
namespace {

using ::testing::HasSubstr;

// Binary mode keeps the bytes unaltered for comparison. A file that cannot be opened reads as an
// empty string, so callers that compare two files must also check for emptiness.
std::string readText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const char* const kReportFiles[] = {"report.txt", "report.csv", "report.json", "progression.svg",
                                    "winrate-by-level.svg"};

// Sessions start at the splash, whose connectivity probe this server answers.
class SimulateTest : public ::testing::Test {
 protected:
  // The probe setting goes in front of the caller's arguments because it has to precede the
  // simulate command word. An empty probeUrl selects the fixture's own server.
  CommandResult simulate(std::vector<std::string> args, const std::string& probeUrl = "") {
    std::vector<std::string> all{"--set", "probe.url=" + (probeUrl.empty() ? probe.url("/generate_204") : probeUrl)};
    all.insert(all.end(), args.begin(), args.end());
    return runIronwake(all);
  }
  LocalHttpServer probe{{{"/generate_204", [] { return LocalHttpServer::Reply{204, "", {}}; }}}};
};

TEST_F(SimulateTest, TheSameSeedGivesTheSameReportWhateverTheNumberOfThreads) {
  TempDir dir;
  // The jobs count also names the output folder, so the two runs write to "1" and "8" and neither
  // overwrites the other.
  auto run = [&](const std::string& jobs) {
    return simulate({"--seed", "11", "simulate", "--sessions", "6", "--matches", "2", "--jobs", jobs, "--out",
                     (dir / jobs).string()});
  };
  CommandResult one = run("1");
  CommandResult eight = run("8");
  ASSERT_EQ(one.exitCode, 0) << one.err;
  ASSERT_EQ(eight.exitCode, 0) << eight.err;
  EXPECT_EQ(one.out, eight.out);
  EXPECT_THAT(one.err, HasSubstr("6/6 sessions\n"));  // plain progress lines off a terminal
  for (const char* name : kReportFiles) {
    SCOPED_TRACE(name);
    std::string first = readText(dir / "1" / name);
    // Without this check two missing files would compare as equal.
    EXPECT_FALSE(first.empty());
    EXPECT_TRUE(first == readText(dir / "8" / name));
  }
  nlohmann::json report = nlohmann::json::parse(readText(dir / "1" / "report.json"));
  // 6 sessions of 2 matches each.
  EXPECT_EQ(report["all"]["matches"], 12);
  EXPECT_EQ(report["failedSessions"], 0);
  // What the bot buys in the menu between matches reaches the report, as the game's own lines do.
  EXPECT_TRUE(report["matchesBeforePurchase"].contains("AUTOPISTOL")) << report["matchesBeforePurchase"];
}

// The figures of a report from two made-up sessions.
TEST(SimulateReportTest, TheReportCountsWinsCashTimeDeathsAndPurchasesPerGroup) {
  app::SimulationOptions options;
  options.sessions = options.matches = 2;
  std::vector<app::SessionOutcome> outcomes(2);
  // The fields are mode, map, level, won, cash before, cash after, seconds and deaths. Cash per
  // match is the difference of the two cash values, so the second match here earned 100.
  outcomes[0].matches = {{"waves", 0, 0, true, 0, 1000, 20.0, 0}, {"waves", 0, 1, false, 1000, 1100, 40.0, 2}};
  outcomes[0].purchases = {{"Carbine", 1}};
  outcomes[1].matches = {{"waves", 0, 0, true, 0, 1200, 30.0, 1}, {"team", 1, 0, true, 1200, 4200, 60.0, 1}};
  outcomes[1].purchases = {{"Carbine", 2}};
  app::SimulationReport report(options, outcomes);
  // Rows go from the total to mode, map and level, with the columns not grouped by left empty. In
  // the first row the gains 1000, 100, 1200 and 3000 make 5300 over 4 matches, which is 1325. The
  // waves row leaves out the team match: 2300 over 3 is 766.67.
  EXPECT_EQ(report.csv(),
            "mode,map,level,matches,wins,win_rate,cash_per_match,seconds_per_match,deaths_per_match\n"
            "all,,,4,3,0.7500,1325.00,37.50,1.0000\n"
            "team,,,1,1,1.0000,3000.00,60.00,1.0000\n"
            "team,1,,1,1,1.0000,3000.00,60.00,1.0000\n"
            "team,1,0,1,1,1.0000,3000.00,60.00,1.0000\n"
            "waves,,,3,2,0.6667,766.67,30.00,1.0000\n"
            "waves,0,,3,2,0.6667,766.67,30.00,1.0000\n"
            "waves,0,0,2,2,1.0000,1100.00,25.00,0.5000\n"
            "waves,0,1,1,0,0.0000,100.00,40.00,2.0000\n");
  nlohmann::json json = nlohmann::json::parse(report.json());
  // Averages the cash held after the nth match over the sessions: (1000 + 1200) / 2 = 1100, then
  // (1100 + 4200) / 2 = 2650.
  EXPECT_EQ(json["cashAfterMatch"], nlohmann::json::parse("[1100.0, 2650.0]"));
  // One session bought the Carbine after 1 match and the other after 2, so the mean is 1.5.
  EXPECT_EQ(json["matchesBeforePurchase"]["Carbine"]["matchesBefore"], 1.5);
  EXPECT_THAT(report.winRateByLevelSvg(), HasSubstr("<svg"));
  EXPECT_THAT(report.progressionSvg(), HasSubstr("<polyline"));
}

TEST_F(SimulateTest, TeamBattleSessionsPlayOnAProfileWithTeamBattleOpened) {
  TempDir dir;
  CommandResult result = simulate({"--seed", "5", "simulate", "--sessions", "2", "--matches", "1", "--mode", "team",
                                   "--out", (dir / "report").string()});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  nlohmann::json report = nlohmann::json::parse(readText(dir / "report" / "report.json"));
  // Two sessions of one match each: both must have got into a team match and finished it.
  EXPECT_EQ(report["all"]["matches"], 2) << report;
  EXPECT_EQ(report["failedSessions"], 0);
}

TEST_F(SimulateTest, ASessionWhoseBotGivesUpIsNamedAndFailsTheCommand) {
  TempDir dir;
  // Nothing answers the probe: the connectivity alert stays up and the bot gives up at the splash.
  CommandResult result = simulate({"simulate", "--sessions", "2", "--matches", "1", "--out", (dir / "report").string()},
                                  "http://127.0.0.1:" + std::to_string(TestCollector::unusedPort()) + "/");
  EXPECT_NE(result.exitCode, 0);
  EXPECT_THAT(result.out, HasSubstr("2 sessions ended in an error (session 0, 1), the first: "));
  EXPECT_THAT(result.out, HasSubstr("the bot gave up"));
  // The report is written even when every session failed, so the failures can be read from it as
  // well.
  nlohmann::json report = nlohmann::json::parse(readText(dir / "report" / "report.json"));
  EXPECT_EQ(report["failedSessions"], 2);
}

// The folder is checked before the first session: a batch that would take hours ends at once.
TEST(SimulateCommandTest, AReportFolderThatCannotBeWrittenIsAnErrorBeforeAnySession) {
  TempDir dir;
  std::ofstream(dir / "file") << "x";
  // The first path is an existing file, the second lies beneath a file, so neither can become a
  // folder.
  for (const std::filesystem::path& out : {dir / "file", dir / "file" / "report"}) {
    CommandResult result = runIronwake({"simulate", "--sessions", "100000", "--out", out.string()});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_THAT(result.err, HasSubstr("cannot write the report to " + out.string()));
    // Progress lines contain the word "sessions", so its absence shows that no progress was
    // reported.
    EXPECT_THAT(result.err, ::testing::Not(HasSubstr("sessions")));
  }
}

// Ctrl-C stops the batch: the report of the sessions played to their end, marked incomplete.
TEST(SimulateCommandTest, CtrlCWritesTheReportOfTheSessionsDoneMarkedIncomplete) {
  TempDir dir;
  RunningIronwake batch({"--offline", "simulate", "--sessions", "100000", "--matches", "1", "--jobs", "2", "--out",
                         (dir / "report").string()});
  // Gives the batch time to start and finish some sessions; 100000 of them are far too many to be
  // done by then.
  std::this_thread::sleep_for(std::chrono::seconds(3));
  CommandResult ended = batch.interrupt();
  // 130 is the shell convention for an end by Ctrl-C: 128 plus signal number 2.
  EXPECT_EQ(ended.exitCode, 130) << ended.err;
  EXPECT_THAT(ended.out, HasSubstr("incomplete: stopped by Ctrl-C after "));
  nlohmann::json report = nlohmann::json::parse(readText(dir / "report" / "report.json"));
  EXPECT_EQ(report["incomplete"], true);
  EXPECT_LT(report["sessionsPlayed"], 100000);
  // With one match per session the two counts agree only if sessions cut short are left out of
  // both.
  EXPECT_EQ(report["all"]["matches"], report["sessionsPlayed"]);
}

}  // namespace
}  // namespace iw::test
