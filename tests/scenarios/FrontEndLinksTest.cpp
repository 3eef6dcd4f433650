/*
 * Loads the main menu scene in a real engine, runs one frame, then calls the top bar's handlers
 * directly and checks that each target screen's root object goes from inactive to active.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/scene/BuildList.h"
#include "engine/scene/ComponentRegistry.h"
#include "frontend/CashBundlesScreen.h"
#include "frontend/SettingsPanel.h"
#include "game/GameComponents.h"
#include "hud/TopBarGameplay.h"
#include "profile/GameConfiguration.h"
#include "startup/GameScenes.h"
#include "support/Frames.h"
#include "support/LogCapture.h"

namespace iw::test {
namespace {

// The menu scene's top bar opens the front end's settings and cash-bundle screens through the links
// a scene start connects.
TEST(FrontEndLinks, TheMenusTopBarOpensTheSettingsAndTheCashBundles) {
  registerGameComponents(ComponentRegistry::global());
  LogCapture log;
  Engine engine;
  engine.setBuildList(BuildList::load(engine.dataDir() / "scenes" / "build.json"));
  GameConfiguration::SetFirstTimePlay();
  engine.loadSceneNow(GameScenes::kMainMenuName);
  engine.tick(kFrameDelta);
  // Fatal on failure, since the lines below dereference all three instances.
  ASSERT_TRUE(TopBarGameplay::Instance() && SettingsPanel::Instance() && CashBundlesScreen::_instance);
  // Both roots must start inactive, or the later checks would pass even if the handlers did
  // nothing.
  ASSERT_FALSE(SettingsPanel::Instance()->_UIRoot->activeSelf());
  ASSERT_FALSE(CashBundlesScreen::_instance->_UIRoot->activeSelf());
  TopBarGameplay::Instance()->OpenSettingPanel();
  EXPECT_TRUE(SettingsPanel::Instance()->_UIRoot->activeSelf());
  // The test has not closed the settings panel, so this call must work after the first one.
  TopBarGameplay::Instance()->CashPlusBtnClick();
  EXPECT_TRUE(CashBundlesScreen::_instance->_UIRoot->activeSelf());
}

}  // namespace
}  // namespace iw::test
