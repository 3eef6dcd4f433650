// What the player bot perceives: the figures its camera shows, the sounds it hears, the HUD it reads.
#include <gtest/gtest.h>

#include <cmath>

#include "app/bot/BotAim.h"
#include "app/bot/BotEars.h"
#include "app/bot/BotEyes.h"
#include "app/bot/BotTargets.h"
#include "app/bot/HudReader.h"
#include "combat/SmoothMouseLook.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Engine.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "kit/FighterRegistry.h"
#include "kit/ShotRay.h"
#include "kit/Uniform.h"
#include "profile/GameConfiguration.h"
#include "support/FighterFigure.h"
#include "support/Frames.h"

namespace iw::app {
namespace {

// The player wears kBlue, so kBlue on a figure means friend and kRed means foe; a figure without a
// uniform is neither.
constexpr Color kBlue{0.1f, 0.3f, 0.9f, 1.0f};
constexpr Color kRed{0.9f, 0.1f, 0.1f, 1.0f};

// The player in blue at the origin, its camera at eye height looking along +z on a 16:9 screen.
class BotSensesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.application().setResolution(1920, 1080, true);
    engine.prefs().setInt("SoundKey", 1);
    player = &engine.createObject("Player");
    player->addComponent<kit::Uniform>().color = kBlue;
    // The camera hangs under the player, so turning the player turns the view with it, which the
    // test of sound bearings relies on.
    GameObject& cameraObject = engine.createObject("Camera", &player->transform());
    cameraObject.transform().setLocalPosition({0, 1.6f, 0});
    cameraObject.setTag("MainCamera");
    camera = &cameraObject.addComponent<Camera>();
  }
  GameObject& figure(Vector3 position, std::optional<Color> uniform) {
    GameObject& made = test::makeFighterFigure(engine, "Figure", position, 2);
    // With nullopt the figure gets no Uniform at all, which is the case the eyes report as
    // Side::Unknown.
    if (uniform) made.addComponent<kit::Uniform>().color = *uniform;
    return made;
  }
  void wall(Vector3 centre, Vector3 size) { test::makeWall(engine, centre, size); }
  void moveTo(GameObject& object, Vector3 position) { test::moveFigure(engine, object, position); }
  void shootFrom(GameObject& shooter) {
    kit::ShotRay shot;
    shot.origin = shooter.transform().position() + Vector3{0, 1.4f, 0};
    // The shot goes straight up to keep it away from the other figures and the walls, because the
    // tests need its sound and not a hit.
    shot.direction = math::kUp;
    shot.fireSound = engine.audio().clip("gun_shot");
    shot.fire(engine);
  }
  void frame() { engine.tick(test::kFrameDelta); }
  // engine is declared before eyes and ears because their initializers take it, and members are
  // built in this order and destroyed in reverse.
  Engine engine;
  GameObject* player = nullptr;
  Camera* camera = nullptr;
  BotEyes eyes{engine};
  BotEars ears{engine};
};

TEST_F(BotSensesTest, AFigureBehindAWallIsUnknownUntilHeardAndReportedOnceInView) {
  // The wall covers x from -3 to 3 at z = 10, and the line from the camera to the foe crosses it
  // at x = 0.
  wall({0, 1, 10}, {6, 4, 0.5f});
  GameObject& foe = figure({0, 0, 20}, kRed);
  frame();
  eyes.look();
  ears.listen();
  EXPECT_TRUE(eyes.figures().empty());
  EXPECT_EQ(ears.latest(1.0), nullptr);

  shootFrom(foe);
  frame();
  ears.listen();
  eyes.look();
  EXPECT_TRUE(eyes.figures().empty()) << "heard, not seen";
  const BotEars::Sound* heard = ears.latest(1.0);
  ASSERT_NE(heard, nullptr);
  EXPECT_EQ(heard->clip, "gun_shot");
  // Behind the wall and near the end of its muffled reach: a rough bearing and distance only.
  EXPECT_LT(std::fabs(heard->bearing), 60.0f) << "ahead, behind the wall";
  EXPECT_GT(heard->distance, 5.0f);
  EXPECT_LT(heard->distance, 40.0f);

  // From x = 8 at z = 20 the line of sight passes z = 10 at x = 4, one metre clear of the wall's
  // edge at 3.
  moveTo(foe, {8, 0, 20});
  frame();
  eyes.look();
  ASSERT_EQ(eyes.figures().size(), 1u);
  const BotEyes::Figure& seen = eyes.figures()[0];
  EXPECT_EQ(seen.who.get(), &foe);
  EXPECT_TRUE(seen.inView);
  EXPECT_EQ(seen.side, BotEyes::Side::Foe);
  EXPECT_NEAR(seen.position.x, 8.0f, 1e-4f);
  EXPECT_GT(seen.top.y, seen.body.y) << "head and torso both showed";
  EXPECT_EQ(eyes.nearestFoeInView(), &seen);
}

TEST_F(BotSensesTest, OnlyWhatIsInsideTheViewFrustumIsSeen) {
  struct Case {
    const char* what;
    Vector3 position;
    int width, height;
    bool seen;
  };
  // At 20 m ahead the 60 degree view is 11.5 m high each way; 16:9 makes it 20.5 m wide each way.
  const Case cases[] = {
      {"ahead", {0, 0, 20}, 1920, 1080, true},
      {"well to the right on a wide screen", {17, 0, 20}, 1920, 1080, true},
      {"as far right on a square screen", {17, 0, 20}, 1080, 1080, false},
      {"behind", {0, 0, -20}, 1920, 1080, false},
      {"high above the view", {0, 14, 20}, 1920, 1080, false},
      {"beyond the view range", {0, 0, 130}, 1920, 1080, false},
  };
  // On the square screen the half width shrinks to 11.5 m, so x = 17 drops out of view. The top
  // edge at 20 m lies at 1.6 + 11.5 = 13.1 m, below the figure placed at 14 m.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine.application().setResolution(c.width, c.height, true);
    GameObject& made = figure(c.position, kRed);
    frame();
    eyes.look();
    const BotEyes::Figure* known = eyes.remembered(made);
    EXPECT_EQ(known != nullptr && known->inView, c.seen);
    engine.destroy(made);
    frame();
  }
}

TEST_F(BotSensesTest, TeamMatesAreToldFromEnemiesByTheirUniformOnly) {
  // The three stand at different bearings, about -18, 11 and 0 degrees, so none hides another. The
  // foe is the farthest, at 15.3 m against 6.3 and 10, which makes a search by distance alone
  // fail.
  GameObject& mate = figure({-2, 0, 6}, kBlue);
  GameObject& foe = figure({3, 0, 15}, kRed);
  GameObject& plain = figure({0, 0, 10}, std::nullopt);
  // Figures placed inside a level's container are still told apart one by one.
  GameObject& level = engine.createObject("Level");
  foe.transform().setParent(&level.transform());
  plain.transform().setParent(&level.transform());
  frame();
  eyes.look();
  ASSERT_EQ(eyes.figures().size(), 3u);
  EXPECT_EQ(eyes.remembered(mate)->side, BotEyes::Side::Friend);
  EXPECT_EQ(eyes.remembered(foe)->side, BotEyes::Side::Foe);
  EXPECT_EQ(eyes.remembered(plain)->side, BotEyes::Side::Unknown);
  EXPECT_EQ(eyes.nearestFoeInView()->who.get(), &foe) << "the nearer figures are no foes";
}

TEST_F(BotSensesTest, ASeenFigureIsRememberedWhereItWasAfterItHidesUntilTheMemoryFades) {
  eyes.memoryTime = 3.0f;
  wall({6, 1, 10}, {4, 4, 0.5f});
  GameObject& foe = figure({0, 0, 10}, kRed);
  frame();
  eyes.look();
  // The wall spans x from 4 to 8 at z = 10, and the line to x = 6, z = 14 crosses there at x =
  // 4.3, so the foe is now covered.
  moveTo(foe, {6, 0, 14});
  test::runFor(engine, 1.0);
  eyes.look();
  const BotEyes::Figure* known = eyes.remembered(foe);
  ASSERT_NE(known, nullptr);
  EXPECT_FALSE(known->inView);
  EXPECT_NEAR(known->position.z, 10.0f, 1e-4f);
  EXPECT_EQ(eyes.nearestFoeInView(), nullptr);
  // Together with the second above, 4 s have passed since the sighting, more than the memoryTime
  // of 3.
  test::runFor(engine, 3.0);
  eyes.look();
  EXPECT_EQ(eyes.remembered(foe), nullptr);
}

TEST_F(BotSensesTest, SoundsAreHeardByTheirBearingWithinTheirRangeButNotThePlayersOwn) {
  const AudioClip& shot = *engine.audio().clip("gun_shot");
  GameObject& right = engine.createObject("RightSpeaker");
  right.transform().setLocalPosition({10, 1.6f, 0});
  auto& speaker = right.addComponent<AudioPlayer>();
  frame();
  speaker.playOneShot(shot);                                                     // on an object, to the right
  AudioPlayer::playClipAtPoint(engine, shot, {-10, 1.6f, -10}, 1.0f, 500.0f);    // behind on the left
  AudioPlayer::playClipAtPoint(engine, shot, {0, 1.6f, 60}, 1.0f, 50.0f);        // beyond its range
  AudioPlayer::playClipAtPoint(engine, shot, {0.3f, 1.5f, 0.4f}, 1.0f, 500.0f);  // the player's own gun
  ears.listen();
  ASSERT_EQ(ears.sounds().size(), 2u);
  // Near and in the open: the bearing within a few degrees.
  EXPECT_NEAR(ears.sounds()[0].bearing, 90.0f, 12.0f);
  // Bearings are degrees from the view direction, positive to the right: a sound at x = 10, z = 0
  // is at 90, and one at x = -10, z = -10 is at -135.
  EXPECT_NEAR(ears.sounds()[1].bearing, -135.0f, 12.0f);
  ears.listen();
  EXPECT_EQ(ears.sounds().size(), 2u) << "each sound is heard once";
  // The speaker's place had bearing 90 before the turn; with the player facing it the same place
  // must read 0, so bearings follow the view and not the world axes.
  player->transform().setRotation(math::lookRotation({1, 0, 0}));  // facing the speaker
  AudioPlayer::playClipAtPoint(engine, shot, {10, 1.6f, 0}, 1.0f, 500.0f);
  ears.listen();
  ASSERT_EQ(ears.sounds().size(), 3u);
  EXPECT_NEAR(ears.sounds()[2].bearing, 0.0f, 12.0f);
}

TEST_F(BotSensesTest, AFighterBehindAWallIsNoTargetUntilHeardOrSeenAndAMatesShotIsNone) {
  BotTargets targets(engine);
  wall({0, 1, 10}, {6, 4, 0.5f});
  GameObject& foe = figure({0, 0, 20}, kRed);
  GameObject& mate = figure({-4, 0, 8}, kBlue);
  frame();
  targets.update(true);
  EXPECT_FALSE(targets.choose()) << "hidden and silent";

  shootFrom(mate);
  frame();
  targets.update(true);
  EXPECT_FALSE(targets.choose()) << "a team mate's shot, the mate in view";

  shootFrom(foe);
  frame();
  targets.update(true);
  std::optional<BotTargets::Target> heard = targets.choose();
  ASSERT_TRUE(heard);
  EXPECT_FALSE(heard->who) << "heard, not seen: a place, not a fighter";
  EXPECT_FALSE(heard->inView);
  // The tolerance is wide, 5 to 35 m, because a sound heard through a wall gives only a rough
  // place.
  EXPECT_NEAR(heard->point.z, 20.0f, 15.0f) << "roughly where it came from";
  // Marking the place as searched takes it out of the choice, or the bot would keep returning to a
  // spot where it found nobody.
  targets.searched(*heard);
  EXPECT_FALSE(targets.choose()) << "gone after and found empty";

  moveTo(foe, {8, 0, 20});
  frame();
  targets.update(true);
  std::optional<BotTargets::Target> seen = targets.choose();
  ASSERT_TRUE(seen);
  EXPECT_EQ(seen->who.get(), &foe);
  EXPECT_TRUE(seen->inView);
  EXPECT_GT(seen->head.y, seen->body.y);

  // Back at x = 0 the foe is behind the wall again, so the last sighting at x = 8 is what remains
  // to go by.
  moveTo(foe, {0, 0, 20});
  frame();
  targets.update(true);
  std::optional<BotTargets::Target> remembered = targets.choose();
  ASSERT_TRUE(remembered);
  EXPECT_EQ(remembered->who.get(), &foe);
  EXPECT_FALSE(remembered->inView);
  EXPECT_NEAR(remembered->point.x, 8.0f, 1e-4f) << "where it was last seen, not where it went";
}

// Hearing fades with distance and more behind a wall: a shot the open would carry is lost behind one.
TEST_F(BotSensesTest, AShotBehindAWallIsHeardOnlyWithinTheMuffledReach) {
  const AudioClip& shot = *engine.audio().clip("gun_shot");
  wall({0, 1, 6}, {40, 4, 0.5f});  // across the view, 6 m ahead
  struct Case {
    const char* what;
    Vector3 from;
    bool heard;
  };
  // The last case means something only while muffled + 10 stays below kHearingRange; otherwise
  // distance alone would silence the shot. The near case likewise needs muffled - 5 to lie beyond
  // the wall at z = 6.
  const float muffled = BotEars::kHearingRange * BotEars::kThroughWalls;
  const Case cases[] = {
      {"in the open behind, far", {0, 1.6f, -(BotEars::kHearingRange - 5)}, true},
      {"in the open, beyond hearing", {0, 1.6f, -(BotEars::kHearingRange + 5)}, false},
      {"behind the wall, near", {0, 1.6f, muffled - 5}, true},
      {"behind the wall, as far as the open carries", {0, 1.6f, muffled + 10}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    frame();
    // Listening before the count takes in whatever is still pending, so the difference below comes
    // from this case's shot alone.
    ears.listen();
    std::size_t before = ears.sounds().size();
    AudioPlayer::playClipAtPoint(engine, shot, c.from, 1.0f, BotEars::kHearingRange);
    ears.listen();
    EXPECT_EQ(ears.sounds().size() > before, c.heard);
  }
}

// A sound tells its bearing and distance the more roughly the farther out it was: never a point.
TEST_F(BotSensesTest, TheFartherASoundTheRougherItsBearingAndDistance) {
  const AudioClip& shot = *engine.audio().clip("gun_shot");
  // Returns the mean errors of 40 guesses at one distance, since a single rough guess may be close
  // by chance. The sounds lie along +x, so the true bearing is 90, and the place is compared with
  // the point at height 0.
  auto errors = [&](float distance) {
    float bearing = 0.0f, place = 0.0f;
    const int shots = 40;
    for (int i = 0; i < shots; ++i) {
      ears.listen();
      AudioPlayer::playClipAtPoint(engine, shot, {distance, 1.6f, 0}, 1.0f, BotEars::kHearingRange);
      ears.listen();
      const BotEars::Sound& heard = ears.sounds().back();
      bearing += std::fabs(heard.bearing - 90.0f) / shots;
      place += glm::length(heard.guess - Vector3{distance, 0, 0}) / shots;
    }
    return std::pair{bearing, place};
  };
  auto [nearBearing, nearPlace] = errors(5.0f);
  auto [farBearing, farPlace] = errors(BotEars::kHearingRange - 5);
  EXPECT_LT(nearBearing, 8.0f) << "degrees off on average, near";
  EXPECT_GT(farBearing, nearBearing * 2) << "degrees off on average, far";
  EXPECT_GT(farPlace, 5.0f) << "metres off on average, far";
  EXPECT_GT(nearPlace, 0.0f) << "never the exact point";
}

// Objectives are found only by their markers on screen: one not drawn (inactive), hidden behind a
// wall or outside the view is not seen.
TEST_F(BotSensesTest, AMarkerIsFoundOnlyWhileItShowsInTheView) {
  auto marker = [&](Vector3 at) -> GameObject& {
    GameObject& made = engine.createObject("Marker");
    made.setTag(BotEyes::kMarkerTag);
    made.transform().setLocalPosition(at);
    return made;
  };
  GameObject& ahead = marker({4, 0, 30});
  GameObject& hidden = marker({-6, 0, 14});
  // This wall spans x from -6.5 to -2.5 at z = 10. The line to the marker at x = -6, z = 14
  // crosses it at x = -4.3, while the line to x = 4, z = 30 passes at x = 1.3.
  wall({-4.5f, 4, 10}, {4, 8, 0.5f});
  GameObject& behind = marker({0, 0, -15});
  GameObject& notDrawn = marker({0, 0, 18});
  notDrawn.setActive(false);
  frame();
  std::vector<BotEyes::Marker> seen = eyes.markersInView();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].what.get(), &ahead);
  EXPECT_NEAR(seen[0].position.z, 30.0f, 1e-4f);

  notDrawn.setActive(true);  // its objective comes up
  frame();
  seen = eyes.markersInView();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].what.get(), &notDrawn) << "the nearest first";
  (void)hidden;
  (void)behind;
}

// The bot's aim through the look as the scenes set it up: smoothing on, target assist on (pulling the
// view onto a visible enemy near the crosshair), a sensitivity the aim is not told.
TEST_F(BotSensesTest, TheAimConvergesThroughTheTouchLookWhateverItsSensitivity) {
  GameConfiguration::SetTargetAssist(1);
  auto& registry = engine.createObject("Registry").addComponent<kit::FighterRegistry>();
  GameObject& foe = figure({9, 0, 14}, kRed);
  // The foe joins the registry handed to the look, so that target assist has an enemy to pull
  // towards.
  registry.join(*foe.getComponent<kit::CharacterDamage>());
  auto& look = camera->gameObject().addComponent<SmoothMouseLook>();
  look.npcRegistry = Handle<kit::FighterRegistry>(&registry);
  look.heightValue = 1.0f;
  look.rangeTargetAssist = 45.0f;
  const Vector3 chest = Vector3{9, 1.2f, 14};
  for (float sensitivity : {1.5f, 4.0f, 12.0f}) {
    SCOPED_TRACE(sensitivity);
    look.sensitivity = sensitivity;
    look.sensitivityAmt = sensitivity;
    // A fresh BotAim for each sensitivity keeps anything learned at one value from helping at the
    // next.
    BotAim aim(engine);
    float worst = 0.0f;
    for (int f = 0; f < 150; ++f) {
      Vector2 error = aim.dragTowards(*camera, chest - camera->transform().position(), false);
      // The first 90 of the 150 frames are left for turning; only the error after them counts.
      if (f >= 90) worst = std::max(worst, std::max(std::fabs(error.x), std::fabs(error.y)));
      frame();
    }
    EXPECT_LT(worst, 1.0f) << "degrees off from 1.5 s on";
    // Then round to a point behind on the left, no enemy near the crosshair there.
    const Vector3 behind = camera->transform().position() + Vector3{-10, 0, -6};
    // The chest lies at a bearing of about 33 degrees and this point at about -121, a turn of some
    // 154 degrees. worst is not reset in between, so the last check covers both halves.
    for (int f = 0; f < 150; ++f) {
      Vector2 error = aim.dragTowards(*camera, behind - camera->transform().position(), false);
      if (f >= 90) worst = std::max(worst, std::max(std::fabs(error.x), std::fabs(error.y)));
      frame();
    }
    EXPECT_LT(worst, 1.0f);
  }
}

TEST(BotEarsSource, ReadsThePointAndRangeOfAJournalSource) {
  struct Case {
    const char* source;
    std::optional<Vector3> point;
    std::optional<float> range;
  };
  const Case cases[] = {
      {"point (1.5, -2, 30) range 500", Vector3{1.5f, -2, 30}, 500.0f},
      {"point (0, 1, 2) blend 1 pitch 1 range 1 to 80", Vector3{0, 1, 2}, 80.0f},
      {"Player/Weapon1", std::nullopt, std::nullopt},
      {"point (1, 2) range 5", std::nullopt, 5.0f},
  };
  // Point and range are read independently: with two coordinates there is no point, but the range
  // 5 still counts. For a span such as 1 to 80 the far end is the range, and an object path gives
  // neither.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    EXPECT_EQ(BotEars::pointOf(c.source), c.point);
    EXPECT_EQ(BotEars::rangeOf(c.source), c.range);
  }
}

TEST(HudReaderTest, ReadsShownLabelsBarsAndCounters) {
  Engine engine;
  GameObject& hud = engine.createObject("HUD");
  GameObject& counter = engine.createObject("EnemyCount", &hud.transform());
  counter.addComponent<Text>().text = "7 / 20";
  GameObject& ammo = engine.createObject("Ammo", &hud.transform());
  ammo.addComponent<Text>().text = "Ammo 25";
  GameObject& bar = engine.createObject("HealthBar", &hud.transform());
  bar.addComponent<Image>().fillAmount = 0.4f;
  engine.tick(test::kFrameDelta);
  HudReader reader(engine);
  EXPECT_EQ(reader.counter("HUD/EnemyCount"), (std::pair{7, 20}));
  EXPECT_EQ(reader.number("HUD/Ammo"), 25);
  // The bar is found by its bare name although it sits under HUD, so a path given to the reader
  // need not start at the root.
  EXPECT_EQ(reader.fill("HealthBar"), 0.4f);
  // No frame runs between hiding and reading, so the reader must look at the present state and not
  // at one kept from the last frame.
  ammo.setActive(false);
  EXPECT_EQ(reader.text("HUD/Ammo"), std::nullopt) << "a hidden label shows nothing";
  bar.getComponent<Image>()->setEnabled(false);
  EXPECT_EQ(reader.fill("HealthBar"), std::nullopt);

  struct Case {
    const char* text;
    std::optional<std::pair<int, int>> counter;
  };
  // The whole text must be two numbers around one slash. Spaces are allowed, but a missing second
  // number, no slash or a third number gives nothing.
  for (const Case& c : {Case{"12/30", std::pair{12, 30}}, Case{" 0 / 5 ", std::pair{0, 5}}, Case{"12 / ", std::nullopt},
                        Case{"x3", std::nullopt}, Case{"1 / 2 / 3", std::nullopt}}) {
    EXPECT_EQ(HudReader::parseCounter(c.text), c.counter) << c.text;
  }
}

}  // namespace
}  // namespace iw::app
