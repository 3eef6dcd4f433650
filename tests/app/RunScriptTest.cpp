/*
 * Runs the program's run-script command on small scripts and checks its exit code and output. The
 * fixture writes the text to flow.txt in a temporary folder and starts the program on an in-memory
 * profile. A step that fails while the game runs ends with code 3, a script that cannot be read
 * with code 1, and a script that passes with 0. The last test starts the program twice on one
 * profile file, because its second run reads back what the first stored.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "support/Command.h"
#include "support/TempDir.h"

namespace iw::test {
namespace {

using ::testing::HasSubstr;

class RunScriptTest : public ::testing::Test {
 protected:
  // The stream is a temporary, so the file is flushed and closed before the program opens it. The
  // probe address stays on the local machine, so no outside network is involved.
  CommandResult run(const std::string& text) {
    std::ofstream(script) << text;
    return runIronwake(
        {"--profile", ":memory:", "--set", "probe.url=http://127.0.0.1:1/", "run-script", script.string()});
  }
  TempDir dir;
  // Declared after dir because its initializer uses dir; members are built in this order.
  std::filesystem::path script = dir / "flow.txt";
};

TEST_F(RunScriptTest, AFailedCheckNamesTheFileTheLineAndWhatItFound) {
  struct Case {
    const char* script;
    std::string says;
  };
  const Case cases[] = {
      {"wait-frames 1\ncheck-key isPlayedFirstTimeKey 0\n", ":2: check-key isPlayedFirstTimeKey 0: found \"1\""},
      {"check-key Cash 5\n", ":1: check-key Cash 5: found nothing"},
      {"# a comment\n\nwait-frames 1\ncheck-text SplashCanvas/SplashImage x\n",
       ":4: check-text SplashCanvas/SplashImage x: the object has no text"},
      {"press Canvas/PausePanel/Resume\n", ":1: press Canvas/PausePanel/Resume: no shown object there"},
      {"scene MainMenu\ncheck-button MenuCanvas/MainMenuPanel/StartButton off\n",
       ":2: check-button MenuCanvas/MainMenuPanel/StartButton off: found on"},
      {"scene MainMenu\ncheck-button MenuCanvas/MainMenuPanel/Title on\n",
       ":2: check-button MenuCanvas/MainMenuPanel/Title on: the object has no button"},
      {"wait-shown MenuCanvas/MainMenuPanel/Title 2\n",
       ":1: wait-shown MenuCanvas/MainMenuPanel/Title 2: still not shown after 2.0 s"},
      {"scene MainMenu\npress MenuCanvas/MainMenuPanel/ExitButton\npress MenuCanvas/ExitPanel/YesRow/Yes\nwait 10\n",
       ":4: wait 10: the game ended before this step"},
  };
  for (const Case& c : cases) {
    CommandResult result = run(c.script);
    EXPECT_EQ(result.exitCode, 3) << c.script << result.err;
    // The path and the case text are joined, so the message must have ":LINE:" directly after the
    // file name.
    EXPECT_THAT(result.err, HasSubstr(script.string() + c.says));
  }
}

TEST_F(RunScriptTest, AScriptThatCannotBeReadIsBadInputNamedWithItsLine) {
  struct Case {
    const char* script;
    const char* says;
  };
  const Case cases[] = {
      {"wait-frames 1\njump 3\n", ":2: \"jump\" is not a step"},
      {"wait abc\n", ":1: wait: \"abc\" is not a number"},
      {"move 2 0\n", ":1: move: 2 is not from -1 to 1"},
      {"check-button Canvas/OK maybe\n", ":1: check-button: \"maybe\" is not on or off"},
      {"press\n", ":1: press takes press PATH"},
      {"check-text \"Canvas/Title\n", ":1: a quoted word has no closing \""},
      {"set-key Cash lots\n", ":1: set-key: \"Cash\" holds"},
      {"set-key SelectedEnvironment 9\n", "0 to 3"},
  };
  for (const Case& c : cases) {
    CommandResult result = run(c.script);
    EXPECT_EQ(result.exitCode, 1) << c.script;
    EXPECT_THAT(result.err, HasSubstr(c.says));
  }
  // Bypasses run(), which would create the script file.
  CommandResult missing = runIronwake({"--profile", ":memory:", "run-script", (dir / "none.txt").string()});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_THAT(missing.err, HasSubstr((dir / "none.txt").string()));
}

TEST_F(RunScriptTest, KeysSetBeforeTheOpeningSceneAreStoredBeforeItLoads) {
  CommandResult result =
      run("set-key Cash 250\nscene MainMenu\ncheck-key Cash 250\ndump MenuCanvas/MainMenuPanel/Title\nset-key \"my "
          "key\" \"a b\"\n"
          "check-key \"my key\" \"a b\"\n");
  EXPECT_EQ(result.exitCode, 0) << result.err;
  // The whole output is compared, so a set-key or check-key that succeeds must print nothing.
  EXPECT_EQ(result.out,
            "[0.000] screen MainMenuPanel\n"
            "[0.000] scene MainMenu (1)\n"
            "[0.000] dump MenuCanvas/MainMenuPanel/Title position=(0.00, 0.00, 0.00) components=RectTransform,Text "
            "text=\"IRONWAKE\"\n");
}

// Inside quotes \n is a line break and \" and \\ stand for themselves: the stored value holds those bytes.
TEST_F(RunScriptTest, AQuotedWordMayHoldALineBreakAQuoteAndABackslash) {
  std::filesystem::path profile = dir / "profile.db";
  // The literal is escaped twice: the compiler turns \\n into a backslash and an n, which the
  // script reader then decodes to a line break.
  std::ofstream(script) << "set-key Note \"one\\ntwo \\\"q\\\" a\\\\b\" string\n";
  CommandResult result = runIronwake({"--profile", profile.string(), "run-script", script.string()});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(runIronwake({"--profile", profile.string(), "profile", "get", "Note"}).out, "one\ntwo \"q\" a\\b\n");
}

}  // namespace
}  // namespace iw::test
