// A person plays the game in its window: the program runs on an Xvfb of its own, paced to the wall
// clock, and xdotool moves the mouse and presses keys as a player's hands would. From the main menu
// the person clicks into a waves match on the first map, closes the objective, walks, turns,
// fires, reloads, throws a grenade and hunts the enemies until the match ends. Screenshots of the display
// at those moments are checked for the HUD's elements by their pixels; the transcript (with the
// audio journal) tells when each screen has come.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <array>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/BuildList.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/GameComponents.h"
#include "render/DisplayPixels.h"
#include "render/UiLayout.h"
#include "support/Command.h"
#include "support/LocalHttpServer.h"
#include "support/TempDir.h"
#include "support/VirtualDisplay.h"

extern char** environ;

namespace iw::test {
namespace {

using namespace std::chrono_literals;

constexpr int kWidth = 1280, kHeight = 720;

// What the display shows.
struct Screen {
  DisplayPixels shown = readDisplay(kWidth, kHeight);
  std::array<int, 3> at(int x, int y) const { return shown.at(x, y); }
  // The pixels within `r` that `test` accepts.
  template <typename Test>
  int count(Rect r, Test&& test) const {
    int n = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y) {
      for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) n += test(at(x, y)) ? 1 : 0;
    }
    return n;
  }
  // The share of pixels that differ clearly from `other`'s.
  double changedFrom(const Screen& other) const {
    std::size_t changed = 0;
    for (std::size_t i = 0; i < shown.rgb.size(); ++i) {
      const auto& a = shown.rgb[i];
      const auto& b = other.shown.rgb[i];
      if (std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 40) ++changed;
    }
    return static_cast<double>(changed) / static_cast<double>(std::max<std::size_t>(1, shown.rgb.size()));
  }
};

Screen grab() { return {}; }

// Runs xdotool with `args` (no shell) and returns its exit code.
int xdotool(std::vector<std::string> args) {
  args.insert(args.begin(), "xdotool");
  std::vector<char*> argv;
  argv.reserve(args.size() + 1);
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  const int spawned = ::posix_spawnp(&pid, "xdotool", &quiet, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&quiet);
  if (spawned != 0) return -1;
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void click(Vector2 at) {
  xdotool({"mousemove", std::to_string(static_cast<int>(at.x)), std::to_string(static_cast<int>(at.y))});
  std::this_thread::sleep_for(100ms);
  xdotool({"click", "1"});
}

// Where a person finds a widget: the middle of its rect on the window, as the window lays out the
// object at `path` of `scene` once it is shown.
Vector2 placeOf(const std::string& scene, const std::string& path) {
  registerGameComponents(ComponentRegistry::global());
  Engine engine;
  engine.setBuildList(BuildList::load(engine.dataDir() / "scenes" / "build.json"));
  engine.loadSceneNow(scene);
  Transform* at = nullptr;
  for (std::size_t from = 0; from <= path.size();) {
    const std::size_t to = std::min(path.find('/', from), path.size());
    const std::string name = path.substr(from, to - from);
    from = to + 1;
    if (at) {
      at = at->find(name);
    } else {
      for (Transform* root : engine.rootTransforms()) {
        if (root->gameObject().name() == name) at = root;
      }
    }
    if (!at) return {-1, -1};
    at->gameObject().setActive(true);
  }
  render::UiLayout layout;
  layout.build(engine, {kWidth, kHeight}, [](const GameObject&) { return std::nullopt; });
  const render::UiItem* item = layout.find(at->gameObject());
  if (!item) return {-1, -1};
  return {item->rect.x + item->rect.width / 2, item->rect.y + item->rect.height / 2};
}

bool near(const std::array<int, 3>& p, std::array<int, 3> colour, int tolerance) {
  return std::abs(p[0] - colour[0]) + std::abs(p[1] - colour[1]) + std::abs(p[2] - colour[2]) <= tolerance;
}

class PersonPlaysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!VirtualDisplay::available()) {
      GTEST_SKIP() << "Xvfb is missing (Debian: apt-get install xvfb); the person's test is skipped";
    }
    ASSERT_TRUE(VirtualDisplay::onPath("xdotool")) << "xdotool is missing: scripts/bootstrap installs it";
    display_ = std::make_unique<VirtualDisplay>();
  }

  std::unique_ptr<VirtualDisplay> display_;
  LocalHttpServer probe_{{{"/generate_204", [] { return LocalHttpServer::Reply{204, "", {}}; }}}};
  TempDir dir_;
};

TEST_F(PersonPlaysTest, FromTheMainMenuThroughAWavesMatchToItsResult) {
  const std::string profile = (dir_ / "profile.db").string();
  // A player who has bought the minigun, has three grenades in stock and has turned aim
  // assistance on.
  for (const char* key : {"MINIGUN=1", "TotalGernades=3", "TargetAssist=1"}) {
    const std::string entry = key;
    const std::size_t is = entry.find('=');
    ASSERT_EQ(runIronwake({"--profile", profile, "profile", "set", entry.substr(0, is), entry.substr(is + 1)}).exitCode,
              0)
        << key;
  }
  RunningIronwake game({"--profile", profile, "--seed", "1", "--set", "probe.url=" + probe_.url("/generate_204"),
                        "play", "--window", "--realtime", "--log", "--seconds", "600"});
  ASSERT_TRUE(game.waitForOutput("scene MainMenu (1)", 90)) << game.kill().err;
  ASSERT_EQ(xdotool({"search", "--sync", "--name", "Ironwake", "windowfocus"}), 0);
  // Each click lands on a screen that has settled, and the next waits for what it opens.
  const struct {
    const char* path;
    const char* opens;
  } steps[] = {
      {"MenuCanvas/PrivacyNotice/ReadButton", "link "},
      {"MenuCanvas/MainMenuPanel/StartButton", "screen ModeSelectionPanel"},
      {"MenuCanvas/ModeSelectionPanel/WavesButton", "screen MapPanel"},
      {"MenuCanvas/LevelSelectionPanel/MapPanel/Map1", nullptr},
      {"MenuCanvas/LevelSelectionPanel/MapPanel/ContinueButton", "screen LevelGrid"},
      {"MenuCanvas/LevelSelectionPanel/LevelGrid/Level1", nullptr},
      {"MenuCanvas/LevelSelectionPanel/LevelGrid/NextButton", "screen WeaponShop"},
      {"MenuCanvas/WeaponShop/Slots/Slot14", nullptr},
      {"MenuCanvas/WeaponShop/SelectButton", "screen GrenadeMedikitPanel"},
      {"MenuCanvas/GrenadeMedikitPanel/NextButton", "scene Map1 (2)"},
  };
  std::this_thread::sleep_for(1500ms);
  const Screen menu = grab();
  const Vector2 start = placeOf("MainMenu", steps[1].path);
  EXPECT_GT(menu.count({start.x - 100, start.y - 15, 200, 30}, [&](const auto& p) { return p != menu.at(5, 5); }), 1000)
      << "the main menu shows no start button";
  for (const auto& step : steps) {
    const Vector2 at = placeOf("MainMenu", step.path);
    ASSERT_GE(at.x, 0) << step.path << " is not on the menu's screen";
    click(at);
    if (step.opens) {
      ASSERT_TRUE(game.waitForOutput(step.opens, 60)) << step.path << ": " << game.kill().out;
    }
    std::this_thread::sleep_for(1200ms);
  }

  // The match opens on its objective; its OK gives play the cursor.
  std::this_thread::sleep_for(1500ms);
  click(placeOf("Map1", "Canvas/ObjectivePanel/OK"));
  std::this_thread::sleep_for(1500ms);
  const Screen hud = grab();
  const auto white = [](const auto& p) { return p[0] > 220 && p[1] > 220 && p[2] > 220; };
  EXPECT_GE(hud.count({620, 340, 40, 40}, white), 20) << "no crosshair";
  const Vector2 health = placeOf("Map1", "Canvas/PlayerCanvas/HealthBar");
  EXPECT_GT(hud.count({health.x - 170, health.y - 8, 340, 16},
                      [](const auto& p) {
                        return near(p, {89, 217, 102}, 60);
                      }),
            2000)
      << "no health bar";
  const Vector2 grenades = placeOf("Map1", "Canvas/PlayerCanvas/GrenadesLeft");
  const Rect grenadeCount{grenades.x - 75, grenades.y - 17, 150, 34};
  EXPECT_GT(hud.count(grenadeCount, white), 40) << "the grenade count is not written";

  // Walk forward, then turn: the view changes each time. How much a walk changes depends on how
  // far the walls are, so it is measured against what the same time standing still changes (the
  // clock, fighters moving in view) rather than against a fixed share.
  std::this_thread::sleep_for(1500ms);
  const Screen stood = grab();
  const double stillChange = stood.changedFrom(hud);
  xdotool({"keydown", "w"});
  std::this_thread::sleep_for(1200ms);
  xdotool({"keyup", "w"});
  std::this_thread::sleep_for(300ms);
  const Screen walked = grab();
  EXPECT_GT(walked.changedFrom(stood), std::max(0.015, 3 * stillChange))
      << "walking did not move the view (standing still changed " << stillChange << ")";
  xdotool({"mousemove_relative", "--", "300", "0"});
  std::this_thread::sleep_for(500ms);
  const Screen turned = grab();
  EXPECT_GT(turned.changedFrom(walked), 0.05) << "the mouse did not turn the view";

  // Fire a burst, then reload: the reload cue comes up under the crosshair.
  xdotool({"mousedown", "1"});
  std::this_thread::sleep_for(700ms);
  xdotool({"mouseup", "1"});
  std::this_thread::sleep_for(300ms);
  xdotool({"key", "r"});
  std::this_thread::sleep_for(400ms);
  const Screen reloading = grab();
  EXPECT_GT(reloading.count({570, 440, 140, 12},
                            [](const auto& p) {
                              return near(p, {255, 191, 51}, 70);
                            }),
            60)
      << "R showed no reload cue";
  EXPECT_TRUE(game.waitForOutput("\"Reloading\"", 5)) << "no reload was heard";

  // A grenade: thrown along the ground, it goes off 2.5 s later in an orange blast.
  xdotool({"key", "g"});
  const auto thrownAt = std::chrono::steady_clock::now();
  const auto orange = [](const auto& p) { return p[0] > 215 && p[1] > 90 && p[1] < 190 && p[2] < 110; };
  // A slow build plays slower than the wall clock: the fuse may take longer than its 2.5 s.
  int blast = 0;
  while (blast <= 300 && std::chrono::steady_clock::now() - thrownAt < 15s) {
    const Screen shown = grab();
    blast = std::max(blast, shown.count({0, 200, kWidth, 400}, orange) - hud.count({0, 200, kWidth, 400}, orange));
    std::this_thread::sleep_for(100ms);
  }
  EXPECT_GT(blast, 300) << "no grenade went off in view";

  // Hunting: the person sweeps the view round and now and then walks on where it looks (aim
  // assistance and auto fire do the rest) until the match ends, won or lost; then its result panel
  // with its buttons is up.
  bool over = false;
  for (int sweep = 0; sweep < 2400 && !over; ++sweep) {
    xdotool({"mousemove_relative", "--", "30", "0"});
    if (sweep % 16 == 15) xdotool({"keydown", "w"});
    over = game.waitForOutput("] paused", 0.25);  // the game's clock stops behind the result
    if (sweep % 16 == 15) xdotool({"keyup", "w"});
  }
  ASSERT_TRUE(over) << "the match did not end" << game.kill().out;
  std::this_thread::sleep_for(2000ms);
  const Screen result = grab();
  const auto button = [](const auto& p) { return near(p, {41, 77, 122}, 40); };
  EXPECT_GT(result.count({440, 200, 400, 320}, button), 1000) << "no result panel with its buttons";
  game.kill();
}

}  // namespace
}  // namespace iw::test
