#include <gmock/gmock.h>

#include "analytics/OrbelLogsManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "game/GameComponents.h"
#include "engine/Log.h"

namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

struct SoundThing : iw::Behaviour {};
struct LoudSoundThing : SoundThing {};

class OrbelLogsManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    registerGameComponents(iw::ComponentRegistry::global());
    previous = iw::setLogSink([this](iw::LogLevel level, std::string_view line) { lines.emplace_back(level, line); });
  }
  void TearDown() override { iw::setLogSink(previous); }
  iw::Engine engine;
  iw::LogSink previous;
  std::vector<std::pair<iw::LogLevel, std::string>> lines;
};

TEST_F(OrbelLogsManagerTest, WritesPrefixSenderClassAndMessageAtBothLevels) {
  engine.createObject("logs").addComponent<OrbelLogsManager>();
  SoundThing& sender = engine.createObject("sound").addComponent<SoundThing>();
  LoudSoundThing& loud = engine.createObject("loud").addComponent<LoudSoundThing>();
  OrbelLogsManager::instance().DebugLog(sender, "SFX not found or name mismatch, Add in Array of SoundManager");
  OrbelLogsManager::instance().DebugLogError(loud, "broken");
  OrbelLogsManager::instance().DebugLog(sender, "");
  EXPECT_THAT(lines,
              ElementsAre(Pair(iw::LogLevel::Info,
                               "OrbelLogsManager: SoundThing: SFX not found or name mismatch, Add in Array of SoundManager"),
                          Pair(iw::LogLevel::Error, "OrbelLogsManager: LoudSoundThing: broken"),
                          Pair(iw::LogLevel::Info, "OrbelLogsManager: SoundThing: ")));
}

TEST_F(OrbelLogsManagerTest, TheAccessorFindsTheSceneObjectAndKeepsItAcrossLoads) {
  EXPECT_FALSE(OrbelLogsManager::_instance);
  OrbelLogsManager& placeholder = OrbelLogsManager::instance();
  EXPECT_FALSE(placeholder.attached());
  placeholder.DebugLog(placeholder, "still written");  // no log manager in the scene: the line is not lost
  EXPECT_EQ(lines.size(), 1u);

  iw::GameObject& object = engine.createObject("logs");
  OrbelLogsManager& manager = object.addComponent<OrbelLogsManager>();
  EXPECT_EQ(&OrbelLogsManager::instance(), &manager);
  engine.setBuildList(iw::BuildList({{1, "MainMenu", engine.dataDir() / "scenes" / "mainmenu.json"}}));
  iw::Handle<iw::GameObject> handle(&object);
  engine.loadSceneNow(1);
  EXPECT_TRUE(handle);

  engine.destroy(object);
  engine.tick(1.0 / 60.0);
  EXPECT_NE(&OrbelLogsManager::instance(), &manager);
}

}  // namespace
