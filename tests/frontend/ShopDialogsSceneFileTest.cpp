/*
 * Loads the talents, grenade and settings screens from scene JSON and checks that the field names,
 * object references and listener entries written there reach the live components. One test writes
 * the scene into the temporary directory, loads it, then presses the buttons and moves the slider
 * as a player would. The steps share one balance, so their order matters: the talent upgrade is
 * paid first and the grenade uses up what is left. Results are read from widgets, the audio
 * journal and the stored profile.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "ShopDialogsFixture.h"
#include "engine/audio/AudioDevice.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "frontend/GernadeMedicSelection.h"
#include "frontend/SettingsPanel.h"
#include "frontend/TalentsManager.h"
#include "game/GameComponents.h"

namespace iw::test {
namespace {

// The talents, grenade and settings screens as a scene file names their fields, with their
// buttons and slider wired to the handlers.
constexpr const char* kScene = R"({"objects": [
  {"id": "tile", "name": "Tile", "children": [
    {"id": "name", "name": "Name", "components": [{"type": "Text"}]},
    {"id": "lvl", "name": "Lvl", "components": [{"type": "Text"}]},
    {"id": "glow", "name": "Glow", "active": false, "components": [{"type": "Image"}]},
    {"id": "lock", "name": "Lock", "components": [{"type": "Image"}]}]},
  {"id": "popup", "name": "Popup", "active": false, "components": [{"type": "Image"}, {"type": "RectTransform"}]},
  {"id": "talents", "name": "Talents", "components": [{"type": "Text"}, {"type": "AudioPlayer"},
    {"type": "TalentsManager", "fields": {
      "itemsList": [{"itemsUnlockedNames": "Health", "itemsPopupName": "More health", "itemsUnlockedMsg": "Tougher",
        "itemsUnlockedText": "@name/Text", "itemsLvlText": "@lvl/Text", "itemsLvlValue": [0, 15, 30, 45, 60],
        "itemsLvlNumber": 0, "itemsCombatLvl": [5, 10, 15, 20, 25], "highlightImages": "@glow/Image",
        "itemsLockedImages": "@lock/Image", "itemsUnlockedSprite": "sprite:health"}],
      "upgradePrices": [100], "upgradePriceText": "@talents/Text", "upgradeBtn": "@upgrade/Button",
      "unlockedPopup": "@popup", "popupUnlock": "@popup/Image", "popupTitle": "@name/Text",
      "audioSource": "@talents/AudioPlayer", "audioClip": "clip:typewriter-key"}}]},
  {"id": "upgrade", "name": "Upgrade", "components": [{"type": "Button", "fields": {"onClick": [
    {"target": "@talents/TalentsManager", "method": "UpgradeBtnClick"}]}}]},
  {"id": "shop", "name": "GrenadeMedikit", "components": [{"type": "Text"}, {"type": "GernadeMedicSelection",
    "fields": {"gernadePrice": 250, "medicKitPrice": 400, "gernadeDescriptionString": "boom",
      "medicDescriptionString": "heal", "HeadingText": "@shop/Text", "itemPriceText": "@shop/Text"}}]},
  {"id": "buy", "name": "Buy", "components": [{"type": "Button", "fields": {"onClick": [
    {"target": "@shop/GernadeMedicSelection", "method": "BuyItem"}]}}]},
  {"id": "cam", "name": "MenuCam", "components": [{"type": "Camera"}]},
  {"id": "settings", "name": "Settings", "components": [{"type": "SettingsPanel", "fields": {
    "email": "a@example.invalid", "privacyLink": "https://example.invalid/p", "otherCams": ["@cam/Camera"],
    "smoothMouse": "@slider/Slider", "OnImage": "sprite:on", "OffImage": "sprite:off"}}],
    "children": [{"id": "slider", "name": "Slider", "components": [{"type": "Slider", "fields": {
      "onValueChanged": [{"target": "@settings/SettingsPanel", "method": "ChangeSensitivity"}]}}]}]},
  {"name": "Privacy", "components": [{"type": "NewPrivacyPolicy"}]}
]})";

TEST_F(ShopDialogsTest, TheScreensLoadFromASceneAndTheirButtonsReachTheHandlers) {
  // The fixture's constructor has already started an engine by now, so the registration has to be
  // followed by a restart to get one created after it.
  registerGameComponents(ComponentRegistry::global());
  restart();  // an engine that knows the game's components
  std::ofstream(dir / "menu.json") << kScene;
  // Exactly the two purchases below: 350 - 100 for the upgrade leaves 250, and the grenade costs
  // 250.
  GameConfiguration::SetTotalCash(350);
  engine->loadSceneFile(dir / "menu.json", {1, "MainMenu"});
  engine->tick(kFrameDelta);
  // Stops with the loader's own message, because the lines below dereference components that a
  // failed load would not have created.
  ASSERT_FALSE(engine->lastSceneError()) << *engine->lastSceneError();

  auto* talents = engine->findFirstObjectOfType<TalentsManager>();
  ASSERT_NE(talents, nullptr);
  EXPECT_EQ(talents->upgradePriceText->text, "100");
  engine->find("Upgrade")->getComponent<Button>()->press();
  // The time of all spins plus 0.2 seconds, so the last spin and the payment after it are over
  // before anything is checked.
  runFor(TalentsManager::kSpins * TalentsManager::kSpinSeconds + 0.2);
  EXPECT_EQ(cash(), 250);
  // The scene has a single tile, so the random choice can fall on no other and the result is
  // fixed.
  EXPECT_EQ(talents->itemsList[0].itemsLvlText->text, "Lvl 1");
  // The price list holds one entry, so one upgrade uses it up and the label changes from a number
  // to "Full".
  EXPECT_EQ(talents->upgradePriceText->text, "Full");
  int ticks = 0;
  // Counts starts of the key sound alone, leaving out other clips and other kinds of event; each
  // spin should give one.
  for (const AudioEvent& e : engine->audio().journal()) {
    ticks += e.kind == AudioEvent::Kind::Start && e.clip == "typewriter-key";
  }
  EXPECT_EQ(ticks, TalentsManager::kSpins);
  EXPECT_EQ(talents->popupUnlock->sprite.name, "health");
  EXPECT_EQ(engine->find("Popup")->getComponent<RectTransform>()->sizeDelta, Vector2(345.0f, 345.0f));

  // Nothing is picked in the shop first, so this also shows that it opens with the grenade chosen:
  // 250 is charged, not the medikit's 400.
  engine->find("Buy")->getComponent<Button>()->press();
  EXPECT_EQ(cash(), 0);
  EXPECT_EQ(stored("TotalGernades"), 2);  // the first visit's gift and the one bought

  auto* settings = engine->findFirstObjectOfType<SettingsPanel>();
  // The settings object is active in the scene, so loading alone was enough to switch the
  // background camera off.
  EXPECT_FALSE(settings->otherCams[0]->enabled());
  // Goes through the listener named in the scene: 0.5 on the slider is stored as 0.5 * 3 = 1.5.
  settings->smoothMouse->setValue(0.5f);
  EXPECT_FLOAT_EQ(GameConfiguration::GetFloatKeyValue("touchsmooths"), 1.5f);
}

}  // namespace
}  // namespace iw::test
