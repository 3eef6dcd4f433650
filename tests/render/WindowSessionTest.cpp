#include <gmock/gmock.h>
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "app/session/PlaySession.h"
#include "engine/core/Engine.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "render/WindowSession.h"
#include "support/Command.h"
#include "support/LocalHttpServer.h"
#include "support/TempDir.h"
#include "support/VirtualDisplay.h"

namespace iw::test {
namespace {

using Pixels = std::vector<std::uint8_t>;  // RGBA, top row first

struct Picture {
  int width = 0, height = 0;
  Pixels rgba;
  std::array<std::uint8_t, 3> at(int x, int y) const {
    const std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2]};
  }
  std::size_t colours() const {
    std::set<std::uint32_t> seen;
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
      seen.insert(static_cast<std::uint32_t>(rgba[i] << 16 | rgba[i + 1] << 8 | rgba[i + 2]));
    }
    return seen.size();
  }
};

Picture readPng(const std::filesystem::path& file) {
  Picture picture;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, file.c_str())) return picture;
  image.format = PNG_FORMAT_RGBA;
  picture.rgba.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr)) return {};
  picture.width = static_cast<int>(image.width);
  picture.height = static_cast<int>(image.height);
  return picture;
}

// Runs before every frame of a session with the window; returns false to end the session.
using Script = std::function<bool(Engine&, render::WindowSession&)>;

// Hands each frame to the script, then to the window.
class ScriptedWindow final : public app::FrameObserver {
 public:
  ScriptedWindow(Engine& engine, const app::WindowOptions& options, Script script)
      : engine_(engine), window_(engine, options), script_(std::move(script)) {}
  bool beforeFrame() override { return script_(engine_, window_) && window_.beforeFrame(); }
  bool afterFrame() override { return window_.afterFrame(); }

 private:
  Engine& engine_;
  render::WindowSession window_;
  Script script_;
};

Picture capture(render::WindowSession& window) {
  window.draw();
  return {window.window().width(), window.window().height(), window.window().readPixels()};
}

void push(const SDL_Event& event) {
  SDL_Event copy = event;
  SDL_PushEvent(&copy);
}

void pushKey(SDL_Keycode key, bool down) {
  SDL_Event event{};
  event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym.sym = key;
  push(event);
}

// A left click (down and up) at a point of the window, in its pixels (the test window is not scaled).
void pushClick(Vector2 at) {
  SDL_Event event{};
  event.button.button = SDL_BUTTON_LEFT;
  event.button.x = static_cast<int>(at.x);
  event.button.y = static_cast<int>(at.y);
  event.type = SDL_MOUSEBUTTONDOWN;
  event.button.state = SDL_PRESSED;
  push(event);
  event.type = SDL_MOUSEBUTTONUP;
  event.button.state = SDL_RELEASED;
  push(event);
}

// Clicks the middle of the button the window shows for `path`; false when it shows none.
bool clickOn(Engine& engine, const render::WindowSession& window, std::string_view path) {
  const GameObject* object = engine.find(path);
  const render::UiItem* item = object ? window.layout().find(*object) : nullptr;
  if (!item) return false;
  pushClick({item->rect.x + item->rect.width / 2, item->rect.y + item->rect.height / 2});
  return true;
}

app::WindowOptions watching() {
  app::WindowOptions options;
  options.watchOnly = true;
  return options;
}

class WindowSessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!VirtualDisplay::available()) {
      GTEST_SKIP() << "Xvfb is missing (Debian: apt-get install xvfb); window tests skipped";
    }
    display_ = std::make_unique<VirtualDisplay>();
  }

  // A session on a fresh profile with the connectivity probe answered; returns its exit code.
  int play(app::PlayOptions options, const Script& script, const app::WindowOptions& window = {}) {
    options.observe = [&script, window](Engine& engine) {
      return std::make_unique<ScriptedWindow>(engine, window, script);
    };
    const std::filesystem::path data = Engine::builtInDataDir();
    Settings settings = Settings::load(data / "settings.json", [](const std::string&) { return std::nullopt; },
                                       {"probe.url=" + probe_.url("/generate_204")});
    return app::runPlaySession(std::make_unique<MemoryPreferenceStore>(), std::move(settings), options, out_, err_);
  }

  static app::PlayOptions inScene(const std::string& scene, bool bot = false) {
    app::PlayOptions options;
    options.scene = scene;
    options.seconds = 60;
    options.botPlays = bot;
    return options;
  }

  std::unique_ptr<VirtualDisplay> display_;
  LocalHttpServer probe_{{{"/generate_204", [] { return LocalHttpServer::Reply{204, "", {}}; }}}};
  std::ostringstream out_, err_;
};

// The launch as a player sees it, with the bot starting a match from the menu: each scene is drawn
// as more than a cleared frame, and the match shows the world under its sky.
TEST_F(WindowSessionTest, DrawsTheSplashTheMainMenuAndAMatch) {
  std::map<std::string, Picture> shown;
  app::PlayOptions options;
  options.seconds = 60;
  options.botPlays = true;
  int framesInScene = 0;
  std::string scene;
  std::optional<Color> splash;
  const int code = play(
      options,
      [&](Engine& engine, render::WindowSession& window) {
        if (engine.activeScene().name != scene) {
          scene = engine.activeScene().name;
          framesInScene = 0;
        }
        // A second into each scene: past its first frame's set-up.
        if (++framesInScene == 60) shown[scene] = capture(window);
        if (const GameObject* image = engine.find("SplashCanvas/SplashImage"); image && !splash) {
          if (const render::UiItem* item = window.layout().find(*image)) splash = item->color;
        }
        return !scene.starts_with("Map") || framesInScene < 60;
      },
      watching());
  EXPECT_EQ(code, 0) << err_.str();
  ASSERT_THAT(shown, ::testing::Contains(::testing::Key("Splash")));
  ASSERT_THAT(shown, ::testing::Contains(::testing::Key("MainMenu")));
  ASSERT_TRUE(scene.starts_with("Map") && shown.contains(scene)) << "no match was drawn; last scene " << scene;
  // The splash's picture covers the screen in its colour.
  ASSERT_TRUE(splash);
  const auto centre = shown["Splash"].at(640, 360);
  const float expected[3] = {splash->r, splash->g, splash->b};
  for (std::size_t channel = 0; channel < 3; ++channel) {
    EXPECT_NEAR(centre[channel], 255.0f * expected[channel], 2.0f) << channel;
  }
  EXPECT_GT(shown["MainMenu"].colours(), 20u) << "the menu looks blank";
  const Picture& match = shown[scene];
  const auto sky = match.at(640, 200), ground = match.at(300, 650);
  EXPECT_GT(sky[2], sky[0]) << "the sky is blue";
  EXPECT_NE(sky, ground) << "the ground differs from the sky";
  EXPECT_GT(match.colours(), 200u);
}

// The screenshot file of the main menu holds its title: text-coloured pixels inside the title's
// rect, and the plain background around it. It is taken once the bot has read the first launch's
// privacy notice, whose dialog dims the menu below it.
TEST_F(WindowSessionTest, AScreenshotOfTheMainMenuShowsItsTitleText) {
  TempDir dir;
  app::WindowOptions window;
  window.screenshot = dir / "menu.png";
  window.screenshotAt = 10.4;
  std::optional<Rect> title;
  app::PlayOptions options;
  options.seconds = 20;
  const int code = play(
      options,
      [&](Engine& engine, render::WindowSession& shown) {
        if (engine.activeScene().name != "MainMenu") return true;
        for (const render::UiItem& item : shown.layout().items()) {
          if (item.kind == render::UiItem::Kind::Text && item.label == "IRONWAKE") {
            title = item.rect;
            break;
          }
        }
        return true;
      },
      window);
  ASSERT_EQ(code, 0) << err_.str();
  ASSERT_TRUE(title) << "the menu shows no text";
  const Picture picture = readPng(dir / "menu.png");
  ASSERT_EQ(picture.width, 1280);
  ASSERT_EQ(picture.height, 720);
  // The letters stand out from what is behind them: the rect's corner, which a centred title leaves bare.
  const auto behind = picture.at(static_cast<int>(title->x) + 1, static_cast<int>(title->y) + 1);
  auto sum = [](const auto& p) { return p[0] + p[1] + p[2]; };
  int bright = 0;
  for (int y = static_cast<int>(title->y); y < static_cast<int>(title->y + title->height); ++y) {
    for (int x = static_cast<int>(title->x); x < static_cast<int>(title->x + title->width); ++x) {
      if (sum(picture.at(x, y)) > sum(behind) + 300) ++bright;
    }
  }
  EXPECT_GT(bright, 40) << "no text in the title's rect";
  // And the frame is not one colour: the screen's corner is not what the title sits on.
  EXPECT_NE(picture.at(2, 2), behind);
}

// A match played with the mouse. The objective's panel lets the cursor go, its OK closes it and
// play takes the cursor back; Tab lets it go for the weapons button; Escape over the weapon panel
// opens the pause panel on top of it, whose resume button takes the click and gives play the cursor.
TEST_F(WindowSessionTest, PanelsTakeTheCursorAndTheClicksOfTheMatch) {
  int frame = 0;
  bool paused = false, resumed = false;
  auto drawnAt = [](Engine& engine, const render::WindowSession& window, std::string_view path) {
    const GameObject* object = engine.find(path);
    const render::UiItem* item = object ? window.layout().find(*object) : nullptr;
    return item ? item - window.layout().items().data() : -1;
  };
  const int code = play(inScene("Map1"), [&](Engine& engine, render::WindowSession& window) {
    ++frame;
    const bool captured = SDL_GetRelativeMouseMode() == SDL_TRUE;
    if (frame == 30) {
      EXPECT_FALSE(captured) << "the objective's panel holds the cursor";
      EXPECT_TRUE(clickOn(engine, window, "Canvas/ObjectivePanel/OK"));
    }
    if (frame == 40) {
      EXPECT_EQ(engine.find("Canvas/ObjectivePanel"), nullptr) << "the objective panel is still up";
      EXPECT_TRUE(captured) << "play did not take the cursor back";
      pushKey(SDLK_TAB, true);
      pushKey(SDLK_TAB, false);
    }
    if (frame == 45) {
      EXPECT_TRUE(clickOn(engine, window, "Canvas/Controls/WeaponsButton"));
    }
    if (frame == 50) {
      EXPECT_NE(engine.find("Canvas/WeaponPanel"), nullptr) << "the weapons button opened nothing";
      pushKey(SDLK_ESCAPE, true);
      pushKey(SDLK_ESCAPE, false);
    }
    if (frame == 60) {
      paused = engine.find("Canvas/PausePanel") != nullptr && engine.time().timeScale == 0.0f;
      EXPECT_FALSE(captured);
      if (engine.find("Canvas/WeaponPanel")) {
        EXPECT_GT(drawnAt(engine, window, "Canvas/PausePanel/Buttons/Resume"),
                  drawnAt(engine, window, "Canvas/WeaponPanel/Weapon0"))
            << "the pause panel lies under the weapon panel";
      }
      EXPECT_TRUE(clickOn(engine, window, "Canvas/PausePanel/Buttons/Resume"));
    }
    if (frame == 70) resumed = engine.find("Canvas/PausePanel") == nullptr && engine.time().timeScale > 0.0f;
    if (frame == 75 && !engine.find("Canvas/WeaponPanel")) {
      EXPECT_TRUE(captured) << "resumed play left the cursor free";
    }
    return frame < 75;
  });
  EXPECT_EQ(code, 0) << err_.str();
  EXPECT_TRUE(paused) << "Escape did not open the pause panel";
  EXPECT_TRUE(resumed) << "the resume button did not close it";
}

// A person plays from the main menu with the mouse: Start opens the mode screen, and clicks on
// waves, the first map, its first level and the shop's and grenade screen's buttons start Map1, where
// the objective's OK starts the match.
TEST_F(WindowSessionTest, MenuClicksLeadIntoAWavesMatch) {
  const char* steps[] = {"MenuCanvas/MainMenuPanel/StartButton",
                         "MenuCanvas/ModeSelectionPanel/WavesButton",
                         "MenuCanvas/LevelSelectionPanel/MapPanel/Map1",
                         "MenuCanvas/LevelSelectionPanel/MapPanel/ContinueButton",
                         "MenuCanvas/LevelSelectionPanel/LevelGrid/Level1",
                         "MenuCanvas/LevelSelectionPanel/LevelGrid/NextButton",
                         "MenuCanvas/WeaponShop/SelectButton",
                         "MenuCanvas/GrenadeMedikitPanel/NextButton",
                         "Canvas/ObjectivePanel/OK"};
  std::size_t next = 0;
  int frame = 0;
  bool modeScreenOpened = false, matchStarted = false, cursorFreed = false;
  const int code = play(inScene("MainMenu"), [&](Engine& engine, render::WindowSession& window) {
    ++frame;
    if (next == 1 && engine.find("MenuCanvas/ModeSelectionPanel")) modeScreenOpened = true;
    if (next == std::size(steps)) {
      matchStarted = engine.activeScene().name == "Map1" && !engine.find("Canvas/ObjectivePanel");
    }
    // The first-launch privacy notice comes first; then one click every 20 frames, each on a shown button.
    if (frame % 20 != 0 || matchStarted) return !matchStarted;
    if (clickOn(engine, window, "MenuCanvas/PrivacyNotice/ReadButton")) return true;
    // In the match the game holds the cursor: Tab lets it go for the objective's button.
    if (next + 1 == std::size(steps) && !cursorFreed && engine.find(steps[next])) {
      pushKey(SDLK_TAB, true);
      pushKey(SDLK_TAB, false);
      cursorFreed = true;
      return true;
    }
    if (next < std::size(steps) && clickOn(engine, window, steps[next])) ++next;
    return frame < 1800;
  });
  EXPECT_EQ(code, 0) << err_.str();
  EXPECT_TRUE(modeScreenOpened) << "Start did not open the mode screen";
  EXPECT_TRUE(matchStarted) << "clicked " << next << " of the steps; the last one: " << steps[next ? next - 1 : 0];
}

// W held for a second walks the player forward, where the view looks; before that it stands still.
TEST_F(WindowSessionTest, AHeldKeyMovesThePlayer) {
  int frame = 0;
  Vector3 start{0.0f}, before{0.0f}, after{0.0f}, forward{0.0f};
  const int code = play(inScene("Map1"), [&](Engine& engine, render::WindowSession& window) {
    ++frame;
    const Transform& player = engine.findWithTag("Player")->transform();
    (void)window;
    if (frame == 40) start = player.position();
    if (frame == 100) {
      before = player.position();
      forward = engine.findWithTag("MainCamera")->transform().forward();
      pushKey(SDLK_w, true);
    }
    if (frame == 160) {
      pushKey(SDLK_w, false);
      after = player.position();
    }
    return frame < 160;
  });
  EXPECT_EQ(code, 0) << err_.str();
  EXPECT_LT(glm::distance(start, before), 0.05f) << "the player moved with no key held";
  const Vector3 walked = after - before;
  EXPECT_GT(glm::dot(Vector3{walked.x, 0, walked.z}, glm::normalize(Vector3{forward.x, 0, forward.z})), 1.0f)
      << "moved by " << walked.x << ", " << walked.z;
}

// Closing the window ends the session at once, as a finished one: exit code 0, no error.
TEST_F(WindowSessionTest, ClosingTheWindowEndsTheSession) {
  int frame = 0, after = 0;
  const int code = play(inScene("Map1"), [&](Engine&, render::WindowSession&) {
    if (++frame == 20) {
      SDL_Event event{};
      event.type = SDL_QUIT;
      push(event);
    }
    if (frame > 20) ++after;
    return true;
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(err_.str(), "");
  EXPECT_EQ(after, 0) << "frames ran after the window closed";
}

// The program's window options, and what goes wrong with them: each ends with exit code 1 and says
// why, naming the file or the option.
TEST_F(WindowSessionTest, TheProgramRefusesWhatItCannotDo) {
  const std::vector<std::string> session{"--profile", ":memory:", "--set", "probe.url=" + probe_.url("/generate_204"),
                                         "play",      "--scene",  "Map1",  "--seconds",
                                         "5",         "--window"};
  auto with = [&session](std::vector<std::string> extra) {
    std::vector<std::string> args = session;
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
  };
  TempDir dir;
  CommandResult drawn =
      runIronwake(with({"--size", "320x200", "--screenshot", (dir / "map.png").string(), "--at", "1"}));
  EXPECT_EQ(drawn.exitCode, 0) << drawn.err;
  EXPECT_EQ(readPng(dir / "map.png").width, 320);

  const std::string missing = (dir / "no" / "such" / "folder" / "map.png").string();
  CommandResult unwritable = runIronwake(with({"--screenshot", missing}));
  EXPECT_EQ(unwritable.exitCode, 1);
  EXPECT_THAT(unwritable.err, ::testing::HasSubstr("cannot write the screenshot " + missing));

  CommandResult noVideo = runIronwake(with({}), {{"SDL_VIDEODRIVER", "none-such"}});
  EXPECT_EQ(noVideo.exitCode, 1);
  EXPECT_THAT(noVideo.err, ::testing::HasSubstr("cannot open the window"));

  // No display to show it on: one line, at once, not an unseen window that runs on.
  CommandResult noDisplay = runIronwake(with({}), {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}});
  EXPECT_EQ(noDisplay.exitCode, 1);
  EXPECT_THAT(noDisplay.err, ::testing::StartsWith("ironwake: cannot open the window: no display"));
  EXPECT_EQ(std::count(noDisplay.err.begin(), noDisplay.err.end(), '\n'), 1) << noDisplay.err;

  EXPECT_NE(runIronwake(with({"--size", "12x5000"})).exitCode, 0);
  EXPECT_NE(runIronwake({"play", "--at", "3"}).exitCode, 0) << "--at without --screenshot";
  EXPECT_NE(runIronwake({"play", "--bot"}).exitCode, 0) << "--bot without --window";
}

}  // namespace
}  // namespace iw::test
