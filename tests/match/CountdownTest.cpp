/*
 * Tests the two on-screen counters of a match against the frame clock. CountDownScript runs in
 * real time with the game stopped, plays a clip per second and then hands over to the versus
 * screen; RebornCountdown runs in game time and only writes its text. makeCountdown builds the
 * first of them and ticks one frame to start it, so the tests sample the label and the clip at
 * chosen moments after that.
 */
#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

#include "PiecesFixture.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "match/CountDownScript.h"
#include "match/RebornCountdown.h"
#include "match/versusScreenScript.h"
#include "support/LogCapture.h"

namespace iw::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class CountdownTest : public PiecesTest {
 protected:
  // The countdown with clips count_1 .. count_<clips>; the versus screen waits, hidden.
  void makeCountdown(int clips = 5) {
    GameObject& object = engine.createObject("CountDown");
    player = &object.addComponent<AudioPlayer>();
    label = &object.addComponent<Text>();
    versus = &engine.createObject("Versus");
    versus->setActive(false);
    versus->addComponent<versusScreenScript>();
    countdown = &object.addComponent<CountDownScript>();
    countdown->text = Handle<Text>(label);
    countdown->audioSource = Handle<AudioPlayer>(player);
    countdown->VersusScreen = Handle<GameObject>(versus);
    for (int k = 1; k <= clips; ++k) {
      // Clips are stored in rising order, so element k - 1 holds count_k and the label "5" needs
      // element 4.
      countdown->countDownClips.push_back(engine.audio().clip("count_" + std::to_string(k)));
    }
    engine.tick(kFrameDelta);  // start: the count begins and the game stops
  }
  std::string clipName() const { return player->clip ? player->clip->name : "none"; }

  // The engine owns these objects; the pointers stay null until makeCountdown has run.
  AudioPlayer* player = nullptr;
  Text* label = nullptr;
  GameObject* versus = nullptr;
  CountDownScript* countdown = nullptr;
};

TEST_F(CountdownTest, CountsFiveSecondsOfRealTimeWithTheGameStoppedEachSecondWithItsClip) {
  makeCountdown();
  EXPECT_EQ(engine.time().timeScale, 0.0f);
  std::vector<std::pair<std::string, std::string>> shown;
  // Sampling mid-second keeps the checks away from the moments when the label changes, where one
  // frame more or less would alter the result.
  runFor(0.5);  // halfway through each second
  for (int second = 0; second < 5; ++second) {
    shown.emplace_back(label->text, clipName());
    runFor(1.0);
  }
  EXPECT_THAT(shown, ElementsAre(std::pair{"5", "count_5"}, std::pair{"4", "count_4"}, std::pair{"3", "count_3"},
                                 std::pair{"2", "count_2"}, std::pair{"1", "count_1"}));
  EXPECT_FALSE(countdown->gameObject().activeSelf());
  EXPECT_TRUE(versus->activeSelf());
  EXPECT_EQ(engine.time().timeScale, 0.0f);  // the objective panel's OK starts the game again

  // The loop ended 5.5 s after the start and the count took 5 s, so the versus screen is now up
  // for about 3.8 s, and for about 4.5 s after the next run. It closes between the two although
  // the time scale is still 0.
  runFor(3.3);  // the versus screen came up about half a second ago
  EXPECT_TRUE(versus->activeSelf());
  runFor(0.7);
  EXPECT_FALSE(versus->activeSelf());
}

TEST_F(CountdownTest, HidingItHalfwayShowsFiveAgainAndTheCountDoesNotResume) {
  makeCountdown();
  runFor(2.5);
  EXPECT_EQ(label->text, "3");
  countdown->gameObject().setActive(false);
  // The label goes back to 5 at the moment of hiding, without waiting for a frame.
  EXPECT_EQ(label->text, "5");
  countdown->gameObject().setActive(true);
  EXPECT_EQ(countdown->timeLeft, 5);
  // Ten seconds is twice the full count, so a count that had resumed would have changed the label
  // and opened the versus screen.
  runFor(10.0);
  EXPECT_EQ(label->text, "5");
  EXPECT_FALSE(versus->activeSelf());
}

TEST_F(CountdownTest, AMissingClipIsReportedAndTheCountGoesOn) {
  // The capture has to exist before makeCountdown, whose tick already asks for the first clip.
  LogCapture log;
  // Three clips fill elements 0 to 2, so the seconds 5 and 4 have no sound and the second 3 is the
  // first with one.
  makeCountdown(3);
  EXPECT_EQ(label->text, "5");
  EXPECT_EQ(clipName(), "none");
  std::vector<std::string> errors = log.at(LogLevel::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_THAT(errors[0], HasSubstr("CountDown: countDownClips has no clip at element 4"));
  runFor(2.5);
  EXPECT_EQ(label->text, "3");
  EXPECT_EQ(clipName(), "count_3");
}

TEST_F(CountdownTest, TheRevivalCounterRoundsHalvesToEvenAndCountsOnBelowZero) {
  GameObject& object = engine.createObject("Reborn");
  Text& text = object.addComponent<Text>();
  auto& reborn = object.addComponent<RebornCountdown>();
  reborn.text = Handle<Text>(&text);
  // Frames of 0.25 s: after n frames, 3 - n / 4 seconds are left.
  const std::pair<int, const char*> cases[] = {{1, "3"}, {2, "2"},  {4, "2"},  {6, "2"},
                                               {7, "1"}, {10, "0"}, {14, "0"}, {18, "-2"}};
  int frames = 0;
  for (const auto& [at, expected] : cases) {
    while (frames < at) {
      engine.tick(0.25);
      ++frames;
    }
    EXPECT_EQ(text.text, expected) << reborn.timeLeft;
  }
  // Unlike the opening count, this one depends on the time scale: at 0 a frame takes nothing off.
  engine.setTimeScale(0.0f);
  engine.tick(0.25);
  EXPECT_EQ(text.text, "-2");  // game time stands still
  engine.setTimeScale(1.0f);
  object.setActive(false);
  object.setActive(true);
  engine.tick(0.25);
  EXPECT_EQ(text.text, "3");  // 2.75 left after showing it again
}

}  // namespace
}  // namespace iw::test
