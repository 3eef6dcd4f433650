/*
 * Plays clips through AudioPlayer components and checks the result in the audio device's journal,
 * where starts, ends, stops and one-shots appear in order. Clips are looked up by name in the
 * device's sound list, either directly or through a "clip:" field in a scene file. Time moves on
 * through runFor, so a clip's end is seen after running for longer than its length.
 */
#include <gmock/gmock.h>

#include "EngineFixture.h"
#include "SceneFiles.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/scene/SceneError.h"

namespace iw::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class AudioTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    registerTestComponents();
  }
  // Flattens the journal to one text per event, the kind and then the clip name, such as "start
  // Victory", so a whole sequence can be compared at once.
  std::vector<std::string> journalLines() {
    std::vector<std::string> lines;
    for (const AudioEvent& e : engine.audio().journal()) {
      lines.push_back(std::string(audioEventName(e.kind)) + " " + e.clip);
    }
    return lines;
  }
  TempDir dir;
};

TEST_F(AudioTest, ClipsComeFromTheSoundListByExactName) {
  const AudioClip* victory = engine.audio().clip("Victory");
  ASSERT_NE(victory, nullptr);
  EXPECT_GT(victory->length, 0.0f);
  EXPECT_EQ(engine.audio().clip("victory"), nullptr);

  // playOnAwake starts the clip during the load itself: the journal already holds the start
  // although no frame has been run.
  engine.loadSceneFile(writeFile(dir, "a.json", R"({"objects": [{"name": "Music", "components": [
      {"type": "AudioPlayer", "fields": {"clip": "clip:Gameplay Music", "loop": true, "playOnAwake": true}}]}]})"),
                       {0, "A"});
  EXPECT_THAT(journalLines(), ElementsAre("start Gameplay Music"));
  try {
    engine.loadSceneFile(writeFile(dir, "b.json", R"({"objects": [{"name": "S", "components": [
        {"type": "AudioPlayer", "fields": {"clip": "clip:Nope"}}]}]})"),
                         {1, "B"});
    FAIL() << "accepted an unknown clip";
  } catch (const SceneError& error) {
    // The message leads from the object through the component and field to the missing clip, so a
    // bad scene entry can be found from the text alone.
    EXPECT_THAT(error.what(), HasSubstr("S: AudioPlayer.clip: no sound clip \"Nope\" in the sound list"));
  }
}

TEST_F(AudioTest, ClipsPlayInRealTimeAndEndUnlessLooping) {
  AudioPlayer& effects = engine.createObject("fx").addComponent<AudioPlayer>();
  AudioPlayer& music = engine.createObject("music").addComponent<AudioPlayer>();
  effects.clip = engine.audio().clip("reward");
  music.clip = engine.audio().clip("Gameplay Music");
  music.loop = true;
  engine.setTimeScale(0.0f);  // a paused game still hears its sounds to the end
  effects.play();
  music.play();
  // Just past the end of the clip; the looping music started alongside it has to go on.
  runFor(effects.clip->length + 0.05);
  EXPECT_FALSE(effects.isPlaying());
  EXPECT_TRUE(music.isPlaying());
  effects.playOneShot(*engine.audio().clip("hurt"), 0.5f);
  music.setEnabled(false);
  EXPECT_FALSE(music.isPlaying());
  // A clip that runs out is journaled as "end", one cut off by disabling its player as "stop". The
  // one-shot is the fourth event, so its volume is read at index 3.
  EXPECT_THAT(journalLines(), ElementsAre("start reward", "start Gameplay Music", "end reward", "one-shot hurt",
                                          "stop Gameplay Music"));
  EXPECT_FLOAT_EQ(engine.audio().journal()[3].volume, 0.5f);
}

TEST_F(AudioTest, PlayingAgainRestartsTheClip) {
  AudioPlayer& effects = engine.createObject("fx").addComponent<AudioPlayer>();
  effects.clip = engine.audio().clip("Victory");
  effects.play();
  runFor(1.0);
  effects.play();
  // For a clip of length L, the first play would have ended at L. The restart at 1.0 moves that to
  // L + 1.0, and this run reaches L + 0.5, between the two. The 0.6 that follows passes the new
  // end by 0.1.
  runFor(effects.clip->length - 0.5);
  EXPECT_TRUE(effects.isPlaying());  // the restart moved the end
  runFor(0.6);
  EXPECT_FALSE(effects.isPlaying());
}

TEST_F(AudioTest, TheJournalKeepsTheLatestEventsWhileListenersHearEveryOne) {
  AudioPlayer& effects = engine.createObject("fx").addComponent<AudioPlayer>();
  const AudioClip& hurt = *engine.audio().clip("hurt");
  std::size_t heard = 0;
  engine.audio().addListener([&heard](const AudioEvent&) { ++heard; });
  const std::size_t played = 3 * AudioDevice::kJournalCapacity;
  for (std::size_t i = 0; i < played; ++i) {
    // The volume serves as a serial number, i / played, which tells later which events were kept.
    effects.playOneShot(hurt, static_cast<float>(i) / static_cast<float>(played));
  }

  EXPECT_EQ(heard, played);
  const auto& journal = engine.audio().journal();
  ASSERT_EQ(journal.size(), AudioDevice::kJournalCapacity);
  // With a capacity of 4, say, 12 are played and the last 4 stay: the front is number 8, volume
  // 8/12, and the back number 11, volume 11/12.
  EXPECT_FLOAT_EQ(journal.front().volume, static_cast<float>(played - journal.size()) / static_cast<float>(played));
  EXPECT_FLOAT_EQ(journal.back().volume, static_cast<float>(played - 1) / static_cast<float>(played));
}

}  // namespace
}  // namespace iw::test
