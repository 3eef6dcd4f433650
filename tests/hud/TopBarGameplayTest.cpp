/*
 * Tests the top bar that comes with the main menu scene and is kept across scene loads. The scenes
 * are written as JSON into a temporary folder and loaded by name, so the bar gets its references
 * the way a scene file gives them. After a load the tests reach the bar through its static
 * instance and check its label, its panels, the dialogs it opens and what it asks of the engine.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "engine/core/Engine.h"
#include "engine/platform/Application.h"
#include "engine/scene/ComponentRegistry.h"
#include "frontend/CashBundlesScreen.h"
#include "frontend/FrontEndLinksConnection.h"
#include "frontend/SettingsPanel.h"
#include "game/GameComponents.h"
#include "hud/TopBarGameplay.h"
#include "profile/GameConfiguration.h"
#include "support/Frames.h"
#include "support/TempDir.h"

namespace {

using ::testing::ElementsAre;

// Two scenes: "MainMenu" holds a top bar (cash label and exit panel under its root), "Other" is empty.
class TopBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Has to come before a scene is loaded, because the file names its components by type and the
    // registry is what knows them.
    registerGameComponents(iw::ComponentRegistry::global());
    // ExitPanel is a child of the bar beside Root, not inside it, so hiding Root leaves the exit
    // question visible. References start with "@" and name an id in the same file, with the
    // component type after a slash for a component.
    std::ofstream(dir / "menu.json") << R"({"objects": [{"id": "bar", "name": "TopBar",
        "components": [{"type": "TopBarGameplay", "fields": {"_TextCoinsTOtal": "@cash/Text",
            "_UIRoot": "@root", "_ExitPanel": "@exit", "_ExitBtn": "@exitBtn", "_MoreGamesLink": "https://example.invalid/dev"}}],
        "children": [{"id": "root", "name": "Root", "children": [
            {"id": "cash", "name": "Cash", "components": [{"type": "Text"}]},
            {"id": "exitBtn", "name": "ExitBtn"}]},
          {"id": "exit", "name": "ExitPanel", "active": false}]}]})";
    std::ofstream(dir / "other.json") << R"({"objects": []})";
    engine.setBuildList(iw::BuildList({{1, "MainMenu", dir / "menu.json"}, {2, "Other", dir / "other.json"}}));
  }
  // Loads `scene` at the end of one frame; a copy that destroys itself on loading is gone after the next.
  void load(const char* scene) {
    engine.loadScene(scene);
    engine.tick(iw::test::kFrameDelta);
    engine.tick(iw::test::kFrameDelta);
  }
  TopBarGameplay* bar() const { return TopBarGameplay::Instance().get(); }
  // Dereferences the bar and its label without a check, so call it only once the main menu has
  // been loaded.
  std::string cashText() const { return bar()->_TextCoinsTOtal->text; }

  iw::test::TempDir dir;
  iw::Engine engine;
};

TEST_F(TopBarTest, OneBarSurvivesSceneLoadsAndTheMenusOwnCopyDestroysItself) {
  EXPECT_FALSE(TopBarGameplay::Instance());
  GameConfiguration::SetTotalCash(1234);
  load("MainMenu");
  TopBarGameplay* first = bar();
  // An ASSERT, because cashText() would dereference a null bar.
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(cashText(), "1234");  // refreshed when enabled
  load("Other");
  ASSERT_EQ(bar(), first);
  // The new amount is set before the menu loads again, so a label of 50 afterwards would mean that
  // the new copy had taken over or that the load had refreshed the kept bar.
  GameConfiguration::SetTotalCash(50);
  load("MainMenu");  // the menu's bar is a second copy now
  EXPECT_EQ(bar(), first);
  int bars = 0;
  // Goes through the root objects, where both the kept bar and a second one from the scene file
  // would stand.
  for (iw::Transform* root : engine.rootTransforms()) bars += root->gameObject().getComponent<TopBarGameplay>() ? 1 : 0;
  EXPECT_EQ(bars, 1);
  EXPECT_EQ(cashText(), "1234");  // the kept bar shows what it showed until asked
  bar()->RefreshTotalCoinsTxt();
  EXPECT_EQ(cashText(), "50");
}

TEST_F(TopBarTest, ShowsHidesAndAsksBeforeQuitting) {
  load("MainMenu");
  // These references stay valid because no scene is loaded for the rest of the test.
  iw::GameObject& root = *bar()->_UIRoot;
  iw::GameObject& exitPanel = *bar()->_ExitPanel;
  bar()->HideTopBar();
  EXPECT_FALSE(root.activeSelf());
  bar()->ShowTopBar();
  EXPECT_TRUE(root.activeSelf());
  bar()->ExitBtnClick();
  EXPECT_TRUE(exitPanel.activeSelf());
  EXPECT_FALSE(root.activeSelf());
  bar()->OnExitNO();
  EXPECT_FALSE(exitPanel.activeSelf());
  EXPECT_TRUE(root.activeSelf());
  // Asking and answering no must leave the engine running; only OnExitYes further down requests
  // the quit.
  EXPECT_FALSE(engine.quitRequested());
  bar()->HideExitBtn();
  EXPECT_FALSE(bar()->_ExitBtn->activeSelf());
  bar()->OnExitYes();
  EXPECT_TRUE(engine.quitRequested());
}

TEST_F(TopBarTest, TheSettingsAndPlusButtonsOpenTheirDialogsWhenThereAreAny) {
  load("MainMenu");
  // Connected before the dialogs exist, and the clicks below still find them, so the lookup has to
  // happen at the click and not here.
  connectFrontEndLinks(engine);  // as the game's scene start does
  bar()->OpenSettingPanel();     // neither dialog exists yet: nothing happens
  bar()->CashPlusBtnClick();
  // Each dialog's root starts hidden under its own object.
  auto dialog = [this](const char* name) -> iw::GameObject& {
    iw::GameObject& holder = engine.createObject(name);
    holder.setActive(false);
    // Hidden from the start, so a root found active later was opened by a button.
    engine.createObject("Root", &holder.transform()).setActive(false);
    return holder;
  };
  iw::GameObject& settingsHolder = dialog("Settings");
  auto& settings = settingsHolder.addComponent<SettingsPanel>();
  settings._UIRoot = iw::Handle<iw::GameObject>(&settingsHolder.transform().child(0).gameObject());
  // Activated only after _UIRoot is set, so the component has its reference by the time it is
  // enabled.
  settingsHolder.setActive(true);
  iw::GameObject& bundlesHolder = dialog("CashBundles");
  auto& bundles = bundlesHolder.addComponent<CashBundlesScreen>();
  bundles._UIRoot = iw::Handle<iw::GameObject>(&bundlesHolder.transform().child(0).gameObject());
  bundles._ClaimFreeBtn = iw::Handle<iw::Button>(&engine.createObject("Claim").addComponent<iw::Button>());
  bundlesHolder.setActive(true);

  bar()->OpenSettingPanel();
  EXPECT_TRUE(settings._UIRoot->activeSelf());
  // Still hidden, which shows that the two buttons are not crossed.
  EXPECT_FALSE(bundles._UIRoot->activeSelf());
  bar()->CashPlusBtnClick();
  EXPECT_TRUE(bundles._UIRoot->activeSelf());
}

TEST_F(TopBarTest, OpensTheMainMenuAfterHousekeepingAndTheMoreGamesLink) {
  load("Other");
  load("MainMenu");
  // Ends on "Other", so that finding "MainMenu" active at the end can only come from OpenMainMenu.
  load("Other");
  bar()->OpenMoreGames();
  EXPECT_THAT(engine.application().openedLinks(), ElementsAre("https://example.invalid/dev"));
  bar()->OpenMainMenu();
  // Compared with 1 and not with an earlier count, so the three loads above must not have done any
  // housekeeping themselves. Both counts are read before the tick that changes the scene.
  EXPECT_EQ(engine.housekeeping().unloadUnusedAssets, 1);
  EXPECT_EQ(engine.housekeeping().cacheClears, 1);
  engine.tick(iw::test::kFrameDelta);
  EXPECT_EQ(engine.activeScene().name, "MainMenu");
}

}  // namespace
