/*
 * Runs the weapon shop against a small hand-built catalogue, then against the engine's own
 * catalogue through a scene file. SetUp leaves the shop wired but inactive, so a test can set
 * cash, preferences or stats first and then call open(), which activates the shop and runs one
 * frame. The outcome of showing slots and pressing buttons is read from the profile, the widgets,
 * the event log and the sound journal. Menu, top bar and bundle screen are added only by the tests
 * that need them, since the shop acts differently without them.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "FrontendFixture.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/scene/DataAssets.h"
#include "engine/scene/DataRef.h"
#include "engine/scene/SceneError.h"
#include "frontend/ItemSelectionManager.h"
#include "profile/GameConfiguration.h"
#include "startup/GenericPopup.h"
#include "support/TempDir.h"

namespace iw::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// A shop of four slots over a catalogue of four weapons held by the popup: the pistol owned from
// the start, an auto pistol for 1500, a scout rifle for 3000 authored as on trial and a shotgun for
// 6000. Slot i stores 10 + i as the selected item.
class ShopTest : public FrontendTest {
 protected:
  void SetUp() override {
    const struct {
      const char* name;
      const char* shown;
      int price;
      bool bought, trial;
    } weapons[] = {{"PISTOL", "Pistol", 0, true, false},
                   {"AUTOPISTOL", "Auto Pistol", 1500, false, false},
                   {"SCRIFLE", "Scout Rifle", 3000, false, true},
                   {"SHOTGUN", "Shotgun", 6000, false, false}};
    for (const auto& w : weapons) {
      WeaponsData::Weapons entry;
      entry.weaponName = w.name;
      entry.weaponDisplayName = w.shown;
      entry.priceCoins = w.price;
      entry.isBought = w.bought;
      entry.isTrialStart = w.trial;
      catalogue.weaponsList.push_back(entry);
    }
    // Points at the fixture's own catalogue, so what a test writes there before open() is what the
    // shop reads, and what the shop changes can be checked there.
    object("Popup").addComponent<GenericPopup>().weaponsData = DataRef<WeaponsData>{&catalogue, "WeaponsData"};

    GameObject& shopObject = object("Shop", false);
    shop = &shopObject.addComponent<ItemSelectionManager>();
    // Index i ties together the entries of itemsList, selectedIndicator and LockImages with
    // catalogue weapon i; leaving one out would shift those that follow. The stored value 10 + i
    // differs from i, so mixing up slot number and item index shows: slot 2 stores 12.
    for (int i = 0; i < 4; ++i) {
      std::string n = std::to_string(i);
      GameObject& slot = object("Slot" + n);
      auto& item = slot.addComponent<ItemAttributes>();
      item.itemName = Handle<Text>(&slot.addComponent<Text>());
      item.itemIndex = 10 + i;
      item.itemObject = panel("Model" + n);
      shop->itemsList.push_back(Handle<ItemAttributes>(&item));
      shop->selectedIndicator.push_back(panel("Highlight" + n));
      shop->LockImages.push_back(panel("Lock" + n));
    }
    shop->cashTxt = text("Cash");
    shop->selectBtn = button("Select");
    shop->purchaseBtn = button("Buy");
    shop->backBtn = button("Back");
    shop->gunMedicSelectionPanel = Handle<GameObject>(&object("GrenadeScreen", false));
    shop->itemViewCamera = Handle<GameObject>(&object("ItemCamera", false));
    shop->gunSelectionTutorialPanel = Handle<GameObject>(&object("Tutorial", false));
    shop->itemNameTxt = text("ItemName");
    shop->itemPriceTxt = text("ItemPrice");
    // Pairs each stat bar with its number through pointers to members. Only the first row spells
    // out std::tuple; the braced rows after it take that type.
    for (auto [b, t, name] :
         {std::tuple{&ItemSelectionManager::itemDamageBar, &ItemSelectionManager::itemDamageTxt, "Damage"},
          {&ItemSelectionManager::itemAccuracyBar, &ItemSelectionManager::itemAccuracyTxt, "Accuracy"},
          {&ItemSelectionManager::itemRangeBar, &ItemSelectionManager::itemRangeTxt, "Range"},
          {&ItemSelectionManager::itemFirerateBar, &ItemSelectionManager::itemFirerateTxt, "Firerate"},
          {&ItemSelectionManager::itemMobilityBar, &ItemSelectionManager::itemMobilityTxt, "Mobility"}}) {
      shop->*b = bar(std::string(name) + "Bar");
      shop->*t = text(std::string(name) + "Number");
    }
    auto& jingle = object("Jingle").addComponent<AudioPlayer>();
    jingle.clip = engine.audio().clip("reward");
    shop->UnlockedSOund = Handle<AudioPlayer>(&jingle);
  }
  // Shows the shop and runs its first frame.
  void open() {
    shop->gameObject().setActive(true);
    engine.tick(kFrameDelta);
  }
  bool shown(const Handle<GameObject>& o) const { return o->activeSelf(); }
  bool shown(const Handle<Button>& b) const { return b->gameObject().activeSelf(); }
  std::vector<bool> all(const std::vector<Handle<GameObject>>& objects) const {
    std::vector<bool> out;
    out.reserve(objects.size());
    for (const auto& o : objects) out.push_back(shown(o));
    return out;
  }
  std::vector<bool> models() const {
    std::vector<bool> out;
    for (const auto& item : shop->itemsList) out.push_back(shown(item->itemObject));
    return out;
  }

  WeaponsData catalogue;
  ItemSelectionManager* shop = nullptr;
};

TEST_F(ShopTest, OpeningOwnsTheDefaultWeaponsEndsTrialsAndPutsTheKitBackOnWeaponOne) {
  engine.prefs().setInt("Selected_Gun", 5);
  open();
  EXPECT_EQ(stored("Selected_Gun"), 1);
  EXPECT_EQ(stored("PISTOL"), 1);
  // The start clears the trial flag in the catalogue itself. With only the pistol owned, the lock
  // on slot 0 alone is off.
  EXPECT_FALSE(catalogue.weaponsList[2].isTrialStart);
  EXPECT_EQ(stored("SCRIFLE"), 0);  // no ownership for a trial
  EXPECT_THAT(all(shop->LockImages), ElementsAre(false, true, true, true));
  EXPECT_EQ(shop->itemsList[0]->itemName->text, "Pistol");
  EXPECT_EQ(shop->itemsList[3]->itemName->text, "Shotgun");
  EXPECT_TRUE(shown(shop->itemViewCamera));
  EXPECT_EQ(shop->cashTxt->text, "0");
  EXPECT_EQ(ItemSelectionManager::instance.get(), shop);
}

TEST_F(ShopTest, EachSlotShowsItsOwnCatalogueEntry) {
  GameConfiguration::SetTotalCash(250);
  open();
  const struct {
    const char* name;
    const char* price;
    bool buy;
  } expected[] = {{"Pistol", "Owned", false},
                  {"Auto Pistol", "1500", true},
                  {"Scout Rifle", "3000", true},
                  {"Shotgun", "6000", true}};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    shop->NewGunSelectON(i);
    EXPECT_EQ(shop->counter, i);
    EXPECT_EQ(shop->itemNameTxt->text, expected[i].name);
    EXPECT_EQ(shop->itemPriceTxt->text, expected[i].price);
    EXPECT_EQ(shown(shop->purchaseBtn), expected[i].buy);
    EXPECT_EQ(shown(shop->selectBtn), !expected[i].buy);
    // Exactly one model and one highlight may be on, so the whole row is compared; a model left on
    // from the slot before would fail here.
    std::vector<bool> only(4, false);
    only[i] = true;
    EXPECT_EQ(models(), only);
    EXPECT_EQ(all(shop->selectedIndicator), only);
    EXPECT_EQ(shop->cashTxt->text, "250");
  }
}

TEST_F(ShopTest, BuyingAtExactlyTheBalanceOwnsTheWeaponAndLeavesNoCash) {
  addAnalytics();
  GameConfiguration::SetIntegerKeyValue(GameConfiguration::SoundKey, 1);
  GameConfiguration::SetTotalCash(3000);
  TopBarGameplay& topBar = addTopBar();
  open();
  shop->NewGunSelectON(2);
  // Goes through the button and so tests its wiring too. 3000 - 3000 leaves 0, and buying also
  // selects: slot 2 stores 10 + 2 = 12. The first event counts slots from one, hence weapon_3 for
  // slot 2.
  EXPECT_TRUE(shop->purchaseBtn->press());
  EXPECT_EQ(cash(), 0);
  EXPECT_EQ(topBar._TextCoinsTOtal->text, "0");
  EXPECT_EQ(stored("SCRIFLE"), 1);
  EXPECT_EQ(stored("SelectedItem"), 12);
  EXPECT_EQ(shop->cashTxt->text, "0");
  EXPECT_EQ(shop->itemPriceTxt->text, "Owned");
  EXPECT_FALSE(shown(shop->LockImages[2]));
  EXPECT_TRUE(shown(shop->selectBtn));
  EXPECT_FALSE(shown(shop->purchaseBtn));
  EXPECT_THAT(events(), ElementsAre("weapon_3_purchased", "Scout Rifle_Buy"));
  EXPECT_THAT(played(), ElementsAre("reward"));
}

TEST_F(ShopTest, TheUnlockJinglePlaysOnlyWithSoundOn) {
  GameConfiguration::SetTotalCash(1500);
  open();
  shop->NewGunSelectON(1);
  shop->OnPurchaseBtnClick();
  // Confirms that the purchase went through, so the silence comes from the sound switch and not
  // from a refusal.
  EXPECT_EQ(stored("AUTOPISTOL"), 1);
  EXPECT_THAT(played(), IsEmpty());
}

TEST_F(ShopTest, TooLittleCashOpensTheCoinBundlesAndStoresNothing) {
  addAnalytics();
  // One short of the shotgun's 6000, the largest sum that must still be refused.
  GameConfiguration::SetTotalCash(5999);
  addTopBar();  // its plus button's way to the coin-bundle screen
  CashBundlesScreen& bundles = addCashBundles();
  open();
  shop->NewGunSelectON(3);
  shop->purchaseBtn->press();
  EXPECT_TRUE(shown(bundles._UIRoot));
  EXPECT_EQ(cash(), 5999);
  EXPECT_EQ(stored("SHOTGUN"), 0);
  EXPECT_EQ(stored("SelectedItem"), 0);
  EXPECT_TRUE(shown(shop->purchaseBtn));
  EXPECT_THAT(events(), IsEmpty());
}

TEST_F(ShopTest, WithoutATopBarTooLittleCashOpensNothing) {
  GameConfiguration::SetTotalCash(0);
  // The bundle screen exists here, so its staying hidden shows that the shop's way to it leads
  // through the top bar.
  CashBundlesScreen& bundles = addCashBundles();
  open();
  shop->NewGunSelectON(3);
  shop->OnPurchaseBtnClick();
  EXPECT_FALSE(shown(bundles._UIRoot));
}

TEST_F(ShopTest, TheMenuClicksForEverySlotShownAndEveryPurchasePress) {
  addSound();
  open();  // no menu: silent
  shop->NewGunSelectON(1);
  EXPECT_EQ(clicks(), 0);
  addMenu();
  // Clicks are counted from here, so whatever the journal held before does not matter: slot 2,
  // slot 3 and the refused purchase add one each, which makes before + 3.
  int before = clicks();
  shop->NewGunSelectON(2);
  EXPECT_EQ(clicks(), before + 1);
  GameConfiguration::SetTotalCash(0);
  shop->NewGunSelectON(3);
  shop->purchaseBtn->press();  // too little cash still clicks
  EXPECT_EQ(clicks(), before + 3);
}

TEST_F(ShopTest, TheMenuSwitchesTheModelCameraWithTheShopPanel) {
  MainMenuController& menu = addMenu();
  open();
  menu.ShowItemSelectionPanel(false);
  EXPECT_FALSE(shown(shop->itemViewCamera));
  EXPECT_FALSE(shown(menu.ItemSelectionPanel));
  menu.ShowItemSelectionPanel(true);
  EXPECT_TRUE(shown(shop->itemViewCamera));
  EXPECT_TRUE(shown(menu.ItemSelectionPanel));
}

TEST_F(ShopTest, ChoosingInTheMenuLeadsOnToTheGrenadeScreen) {
  addSound();
  open();
  shop->NewGunSelectON(0);
  shop->selectBtn->press();  // no menu: the choice is stored, nothing opens
  EXPECT_EQ(stored("SelectedItem"), 10);
  EXPECT_FALSE(shown(shop->gunMedicSelectionPanel));
  MainMenuController& menu = addMenu();
  int before = clicks();
  shop->selectBtn->press();
  EXPECT_EQ(clicks(), before + 1);
  EXPECT_TRUE(shown(shop->gunMedicSelectionPanel));
  EXPECT_FALSE(shown(menu.ItemSelectionPanel));
  EXPECT_FALSE(shown(shop->itemViewCamera));
}

TEST_F(ShopTest, BackLeadsToTheLevelScreenOrInStoryModeToTheModeScreen) {
  struct Case {
    GameMode mode;
    bool levels, modes, shopShown;
  };
  open();
  shop->backBtn->press();  // no menu: nothing
  EXPECT_TRUE(shown(Handle<GameObject>(&shop->gameObject())));
  for (const Case& c : {Case{GameMode::Waves, true, false, false}, Case{GameMode::TeamBattle, true, false, false},
                        Case{GameMode::Story, false, true, true}}) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    // Each case gets a new menu, so its panels start as addMenu() sets them and not as the case
    // before left them. The shop is switched on again because the first two cases close it.
    MainMenuController& menu = addMenu();
    shop->gameObject().setActive(true);
    GameConfiguration::SetSelectedMode(c.mode);
    shop->backBtn->press();
    EXPECT_FALSE(shown(menu.ItemSelectionPanel));
    EXPECT_EQ(shown(menu.LevelSelectionPanel), c.levels);
    EXPECT_EQ(shown(menu.modeSelectionPanel), c.modes);
    EXPECT_EQ(shop->gameObject().activeSelf(), c.shopShown);
    // Destroyed and ticked so that the old menu is gone before the next case registers its own.
    engine.destroy(menu.gameObject());
    engine.tick(kFrameDelta);
  }
}

TEST_F(ShopTest, ChoosingStoresTheSlotsItemOnlyForAnOwnedWeaponAndLeavesTheModelView) {
  open();
  shop->NewGunSelectON(3);
  // Called directly, since the select button is hidden for a weapon not owned. Nothing is stored,
  // but the model view closes all the same.
  shop->OnSelectBtnClick();
  EXPECT_EQ(stored("SelectedItem"), 0);
  EXPECT_FALSE(shown(shop->itemViewCamera));

  shop->NewGunSelectON(0);
  EXPECT_TRUE(shop->selectBtn->press());
  EXPECT_EQ(stored("SelectedItem"), 10);
}

TEST_F(ShopTest, TheKitsWeaponNumberIsStoredAsGivenUntilTheNextShopStarts) {
  open();
  shop->SetGunNumberForKit(7);
  EXPECT_EQ(stored("Selected_Gun"), 7);
  shop->gameObject().setActive(false);
  shop->gameObject().setActive(true);  // the same shop: its start has run
  EXPECT_EQ(stored("Selected_Gun"), 7);
}

TEST_F(ShopTest, TheFiveBarsEaseTowardsTheirStatsAndShowWholeNumbers) {
  WeaponsData::Weapons& shotgun = catalogue.weaponsList[3];
  shotgun.damageValue = 80;
  shotgun.accuracyValue = 60;
  shotgun.scopeValue = 40;  // range
  shotgun.aimValue = 20;    // fire rate
  shotgun.mobility = 100;
  // Makes slot 3 the one shown on opening, so it has to be set before open().
  shop->selectedGun = 3;
  open();  // one frame from empty bars
  // One frame covers a twentieth of the way: 80 gives 4, 60 gives 3 and 100 gives 5.
  EXPECT_EQ(shop->itemDamageTxt->text, "4");
  EXPECT_EQ(shop->itemAccuracyTxt->text, "3");
  EXPECT_EQ(shop->itemRangeTxt->text, "2");
  EXPECT_EQ(shop->itemFirerateTxt->text, "1");
  EXPECT_EQ(shop->itemMobilityTxt->text, "5");
  runFor(engine, 5.0);
  EXPECT_NEAR(shop->itemDamageBar->fillAmount, 0.8f, 1e-3f);
  EXPECT_NEAR(shop->itemMobilityBar->fillAmount, 1.0f, 1e-3f);
  // The fill runs from 0 to 1 for stats of 0 to 100. At a fill of, say, 0.7999 the number is cut
  // to 79 and not rounded to 80, because the bar nears its stat without quite reaching it.
  EXPECT_EQ(shop->itemDamageTxt->text, "79");  // approaches 80 from below
  EXPECT_EQ(shop->itemRangeTxt->text, "39");
}

TEST_F(ShopTest, TheFirstPlayHintShowsWhileTheTutorialIsDue) {
  // Zero comes first, so the second pass has to hide a hint that is already showing.
  for (int tutorial : {0, 1}) {
    SCOPED_TRACE(tutorial);
    GameConfiguration::SetTutorialStatus(tutorial);
    shop->gameObject().setActive(false);
    shop->gameObject().setActive(true);
    EXPECT_EQ(shown(shop->gunSelectionTutorialPanel), tutorial == 0);
  }
}

TEST_F(ShopTest, ClosingTheRewardPanelBringsTheModelViewBack) {
  shop->RewardPanel2 = panel("Reward");
  open();
  // Closes the model view first; otherwise the last check would pass without AwardPanelFalse2
  // doing anything.
  shop->OnSelectBtnClick();
  shop->AwardPanelFalse2();
  EXPECT_FALSE(shown(shop->RewardPanel2));
  EXPECT_TRUE(shown(shop->itemViewCamera));
}

TEST_F(ShopTest, ASlotOutsideTheShopIsAnErrorAndKeepsTheSlotShown) {
  open();
  shop->NewGunSelectON(1);
  log.clear();
  // Four slots are numbered 0 to 3, so 4 is the first number out of range. The log was cleared
  // just before, so the match allows this one error and no other.
  shop->NewGunSelectON(4);
  EXPECT_THAT(log.at(LogLevel::Error), ElementsAre("Shop: there is no shop slot 4 to show (4 slots)"));
  EXPECT_EQ(shop->counter, 1);
}

// --- The shop in a scene file --------------------------------------------------------------------

// A shop scene with `slots` slots, each with its highlight, lock and model.
nlohmann::json shopScene(int slots) {
  using nlohmann::json;
  json objects = json::array();
  json shop = {{"selectedGun", 0},
               {"itemsList", json::array()},
               {"selectedIndicator", json::array()},
               {"LockImages", json::array()}};
  // Each slot's model object also serves as its highlight and lock. References are strings, "@id"
  // for an object and "@id/Type" for a component, and have to match the ids given here.
  for (int i = 0; i < slots; ++i) {
    std::string n = std::to_string(i);
    objects.push_back({{"id", "model" + n}, {"name", "Model" + n}});
    // nlohmann::json turns a braced list of pairs that start with a string into an object and
    // other lists into arrays, so the extra braces keep the components an array of objects.
    objects.push_back(
        {{"id", "slot" + n},
         {"name", "Slot" + n},
         {"components",
          {{{"type", "Text"}},
           {{"type", "ItemAttributes"},
            {"fields", {{"itemName", "@slot" + n + "/Text"}, {"itemIndex", i + 1}, {"itemObject", "@model" + n}}}}}}});
    shop["itemsList"].push_back("@slot" + n + "/ItemAttributes");
    shop["selectedIndicator"].push_back("@model" + n);
    shop["LockImages"].push_back("@model" + n);
  }
  // The shop goes in last, with its manager as the first component: the test below finds both by
  // position when it alters the file.
  objects.push_back(
      {{"id", "shop"}, {"name", "Shop"}, {"components", {{{"type", "ItemSelectionManager"}, {"fields", shop}}}}});
  return {{"objects", objects}};
}

// The first engine lives in an inner block and is gone before the second is made, so the two loads
// that succeed and the one that must fail do not share an engine.
TEST(ShopSceneFile, TheShopHasOneSlotPerCatalogueWeaponAndEachLoadStartsAFreshShop) {
  TempDir dir;
  {
    Engine engine;
    const std::vector<WeaponsData::Weapons>& weapons = engine.dataAssets().get<WeaponsData>("WeaponsData").weaponsList;
    // The temporary stream closes at the end of the statement, so the file is fully written before
    // it is loaded.
    std::ofstream(dir / "shop.json") << shopScene(static_cast<int>(weapons.size())).dump();
    engine.loadSceneFile(dir / "shop.json", {1, "MainMenu"});
    engine.tick(kFrameDelta);
    // Stops the test here instead of following an empty handle. The instance is looked up afresh
    // after each load, because a pointer kept from the first would refer to the replaced shop.
    ASSERT_TRUE(ItemSelectionManager::instance);
    for (std::size_t i = 0; i < weapons.size(); ++i) {
      EXPECT_EQ(ItemSelectionManager::instance->itemsList[i]->itemName->text, weapons[i].weaponDisplayName);
    }
    // Every load of the menu makes a new shop, which puts the kit back on weapon 1.
    ItemSelectionManager::instance->SetGunNumberForKit(7);
    engine.loadSceneFile(dir / "shop.json", {1, "MainMenu"});
    engine.tick(kFrameDelta);
    ASSERT_TRUE(ItemSelectionManager::instance);
    EXPECT_EQ(engine.prefs().getInt("Selected_Gun", 0), 1);
  }
  Engine engine;
  int weapons = static_cast<int>(engine.dataAssets().get<WeaponsData>("WeaponsData").weaponsList.size());
  nlohmann::json shortShop = shopScene(weapons - 1);
  // Puts two mistakes in one file: one slot too few for the catalogue and one lock too few for the
  // slots. With 4 weapons that makes 3 slots and 2 locks, and both complaints must arrive in the
  // one error. The erase needs a catalogue of at least two weapons.
  shortShop["objects"].back()["components"][0]["fields"]["LockImages"].erase(0);
  std::ofstream(dir / "short.json") << shortShop.dump();
  try {
    engine.loadSceneFile(dir / "short.json", {1, "MainMenu"});
    ADD_FAILURE() << "a shop without a slot for every weapon loaded";
  } catch (const SceneError& error) {
    EXPECT_THAT(error.what(),
                HasSubstr(fmt::format("Shop: ItemSelectionManager.LockImages: holds {} entries for {} shop slots",
                                      weapons - 2, weapons - 1)));
    EXPECT_THAT(error.what(), HasSubstr(fmt::format(
                                  "Shop: ItemSelectionManager.itemsList: holds {} shop slots for {} catalogue weapons",
                                  weapons - 1, weapons)));
  }
  EXPECT_FALSE(ItemSelectionManager::instance);
}

}  // namespace
}  // namespace iw::test
