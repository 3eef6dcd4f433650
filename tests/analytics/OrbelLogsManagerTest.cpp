/*
 * Tests the text of the log lines and the lookup behind instance(). Small behaviours act as
 * senders, and LogCapture collects what is written. The lookup test walks through three states in
 * order: no manager in the scene, one present across a scene load, and that one destroyed.
 */
#include <gmock/gmock.h>

#include "analytics/OrbelLogsManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/GameComponents.h"
#include "support/LogCapture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

struct SoundThing : iw::Behaviour {};
// Derived from SoundThing so that a line naming the base class instead of the sender's own class
// would show up.
struct LoudSoundThing : SoundThing {};

class OrbelLogsManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { registerGameComponents(iw::ComponentRegistry::global()); }
  iw::Engine engine;
  iw::test::LogCapture log;
};

TEST_F(OrbelLogsManagerTest, WritesPrefixSenderClassAndMessageAtBothLevels) {
  engine.createObject("logs").addComponent<OrbelLogsManager>();
  SoundThing& sender = engine.createObject("sound").addComponent<SoundThing>();
  LoudSoundThing& loud = engine.createObject("loud").addComponent<LoudSoundThing>();
  OrbelLogsManager::instance().DebugLog(sender, "SFX not found or name mismatch, Add in Array of SoundManager");
  OrbelLogsManager::instance().DebugLogError(loud, "broken");
  OrbelLogsManager::instance().DebugLog(sender, "");
  EXPECT_THAT(
      log.lines(),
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
  EXPECT_EQ(log.lines().size(), 1u);

  iw::GameObject& object = engine.createObject("logs");
  OrbelLogsManager& manager = object.addComponent<OrbelLogsManager>();
  // The detached placeholder must not be kept: once a scene object carries a manager, instance()
  // has to return that one.
  EXPECT_EQ(&OrbelLogsManager::instance(), &manager);
  engine.setBuildList(iw::BuildList({{1, "MainMenu", engine.dataDir() / "scenes" / "mainmenu.json"}}));
  // The handle turns false when its object is destroyed, so it shows whether the load left the
  // object alive.
  iw::Handle<iw::GameObject> handle(&object);
  engine.loadSceneNow(1);
  EXPECT_TRUE(handle);

  engine.destroy(object);
  engine.tick(1.0 / 60.0);
  EXPECT_NE(&OrbelLogsManager::instance(), &manager);
}

}  // namespace
