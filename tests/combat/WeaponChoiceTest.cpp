/*
 * Covers the ways a weapon gets into the player's hand during a match: a direct switch by number,
 * the in-match panel and the gift box panel. Both panels work out which buttons can be pressed
 * when they are shown, by matching button positions with the catalogue and reading the stored
 * value under each weapon's name. A test that changes such a value therefore hides and shows the
 * panel again. The gift test also goes through the world: stepping into a box opens the panel and
 * puts the box in `temp`, and the choice then decides which boxes remain.
 */
#include <gmock/gmock.h>

#include "PlayerGlueFixture.h"
#include "combat/GamePlayWeaponSelection.h"
#include "combat/WeaponBoxGift.h"
#include "startup/GenericPopup.h"
#include "support/LogCapture.h"

namespace iw::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// --- The switch ----------------------------------------------------------------------------------

using WeaponSwitchTest = PlayerGlueTest;

// The visible zoom image is what marks the scope as in use. The panel toggles with each call, but
// the weapon changes both times, whether the panel opens or closes.
TEST_F(WeaponSwitchTest, ASwitchLeavesTheScopeTogglesThePanelAndPutsTheWeaponInHand) {
  stat->zoomImage->setActive(true);
  controller->SwitchUnlockedWeapons(6);
  EXPECT_FALSE(stat->zoomImage->activeSelf());
  EXPECT_TRUE(player->crosshair->activeSelf());
  EXPECT_TRUE(stat->weaponSelectionPanel->activeSelf());  // asked for while closed: it opens
  EXPECT_EQ(inventory->current()->weaponNumber, 6);
  EXPECT_TRUE(player->onScreenElement->activeSelf());

  // Hidden by hand, so the second switch would give itself away if it showed the crosshair with no
  // scope to leave.
  player->crosshair->setActive(false);
  controller->SwitchUnlockedWeapons(1);
  EXPECT_FALSE(stat->weaponSelectionPanel->activeSelf());  // a press on the open panel closes it
  EXPECT_FALSE(player->crosshair->activeSelf());           // no scope to leave
  EXPECT_EQ(inventory->current()->weaponNumber, 1);
  EXPECT_THAT(notes, ElementsAre("weapon 6", "weapon 1"));
}

// The empty notes show that nothing is announced for a switch that failed.
TEST_F(WeaponSwitchTest, AWeaponThePlayerDoesNotCarryIsAnErrorAndKeepsTheOneInHand) {
  LogCapture log;
  controller->SwitchUnlockedWeapons(42);
  EXPECT_THAT(log.at(LogLevel::Error), ElementsAre("Player: the player has no weapon number 42 to switch to"));
  EXPECT_EQ(inventory->current()->weaponNumber, 0);
  EXPECT_THAT(notes, IsEmpty());
}

// --- The two weapon panels -----------------------------------------------------------------------

class WeaponPanelTest : public PlayerGlueTest {
 protected:
  void SetUp() override {
    // The fixture below has to exist first, since the popup is created in its engine.
    PlayerGlueTest::SetUp();
    // The first entry spells out std::pair to give the list its element type; the other braces
    // convert to it. The first name is the key for the stored value, the second the text on the
    // button.
    for (const auto& [name, shown] :
         {std::pair{"PISTOL", "Pistol"}, {"SCRIFLE", "Scout Rifle"}, {"SHOTGUN", "Shotgun"}}) {
      WeaponsData::Weapons entry;
      entry.weaponName = name;
      entry.weaponDisplayName = shown;
      catalogue.weaponsList.push_back(entry);
    }
    GameObject& popupObject = object("Popup", true);
    auto& popup = popupObject.addComponent<GenericPopup>();
    // The tests hand the catalogue to this popup and to nothing else, so this is the way it
    // reaches the panels.
    popup.weaponsData = DataRef<WeaponsData>{&catalogue, "WeaponsData"};
    // Covers the three possible states: stored as 1, stored as 0 and not stored. The last two both
    // count as not owned.
    GameConfiguration::SetIntegerKeyValue("SCRIFLE", 1);
    GameConfiguration::SetIntegerKeyValue("SHOTGUN", 0);  // PISTOL has no stored value
  }
  // Buttons under `panel`, each with a name label.
  template <class Panel>
  void addButtons(Panel& panel, int count) {
    for (int i = 0; i < count; ++i) {
      typename Panel::WeaponButtons entry;
      entry.mainButton = button("Button" + std::to_string(i));
      // Serves both panel types: the label is filled in only where the panel's entry has such a
      // field, and the line drops out at compile time otherwise.
      if constexpr (requires { entry.gunNameText; }) entry.gunNameText = text("Name" + std::to_string(i));
      panel.weaponsBtns.push_back(entry);
    }
  }
  template <class Panel>
  std::vector<bool> pressable(const Panel& panel) const {
    std::vector<bool> out;
    for (const auto& entry : panel.weaponsBtns) out.push_back(entry.mainButton->interactable);
    return out;
  }

  WeaponsData catalogue;
};

TEST_F(WeaponPanelTest, TheInMatchPanelNamesEveryWeaponAndOffersOwnedOnesEachTimeItIsShown) {
  GameObject& panelObject = *stat->weaponSelectionPanel;
  auto& panel = panelObject.addComponent<GamePlayWeaponSelection>();
  addButtons(panel, 3);
  panelObject.setActive(true);
  EXPECT_EQ(panel.weaponsBtns[0].gunNameText->text, "Pistol");
  EXPECT_EQ(panel.weaponsBtns[1].gunNameText->text, "Scout Rifle");
  EXPECT_EQ(panel.weaponsBtns[2].gunNameText->text, "Shotgun");
  EXPECT_THAT(pressable(panel), ElementsAre(false, true, false));
  // Makes sure the button object is active, so the refused press comes from the missing ownership
  // and not from a hidden button.
  panel.weaponsBtns[0].mainButton->gameObject().setActive(true);
  EXPECT_FALSE(panel.weaponsBtns[0].mainButton->press());

  GameConfiguration::SetIntegerKeyValue("PISTOL", 1);  // bought meanwhile
  // The flags are set on showing, so the purchase appears once the panel has been closed and
  // opened again.
  panelObject.setActive(false);
  panelObject.setActive(true);
  EXPECT_THAT(pressable(panel), ElementsAre(true, true, false));
}

// Four buttons face three entries, so index 3 is out of range. The surplus button is reported and
// disabled, while the other three keep their normal results.
TEST_F(WeaponPanelTest, AButtonBeyondTheCatalogueIsAnErrorAndCannotBePressed) {
  auto& panel = stat->weaponSelectionPanel->addComponent<GamePlayWeaponSelection>();
  addButtons(panel, 4);
  LogCapture log;
  stat->weaponSelectionPanel->setActive(true);
  EXPECT_THAT(pressable(panel), ElementsAre(false, true, false, false));
  EXPECT_THAT(log.at(LogLevel::Error),
              ElementsAre("WeaponPanel: weapon button 3 has no catalogue entry 3 (3 entries)"));
}

// With the shift by one, button 0 offers the owned rifle, button 1 the shotgun that is not owned,
// and button 2 would need entry 3 of a list ending at 2. Unlike the in-match panel, this is
// expected here and logs nothing.
TEST_F(WeaponPanelTest, TheGiftBoxNeverOffersTheFirstEntryAndItsLastButtonNeedsAnEntryOfItsOwn) {
  GameConfiguration::SetIntegerKeyValue("PISTOL", 1);
  auto& gift = stat->weaponGiftPanel->addComponent<WeaponBoxGift>();
  addButtons(gift, 3);
  LogCapture log;
  stat->weaponGiftPanel->setActive(true);
  // Button j offers entry j + 1: the pistol (entry 0) owned is no gift; the last button has no entry.
  EXPECT_THAT(pressable(gift), ElementsAre(true, false, false));
  EXPECT_THAT(log.texts(), IsEmpty());
}

TEST_F(WeaponPanelTest, TheGiftBoxsLastButtonFollowsTheProfileLikeTheOthers) {
  auto& gift = stat->weaponGiftPanel->addComponent<WeaponBoxGift>();
  addButtons(gift, 2);  // the last button offers the shotgun, entry 2
  // Switched on beforehand, so finding it off later proves that the panel set the last button too
  // and did not leave it as it was.
  gift.weaponsBtns[1].mainButton->interactable = true;
  stat->weaponGiftPanel->setActive(true);
  EXPECT_THAT(pressable(gift), ElementsAre(true, false));  // the shotgun is not owned

  GameConfiguration::SetIntegerKeyValue("SHOTGUN", 1);  // bought meanwhile
  stat->weaponGiftPanel->setActive(false);
  stat->weaponGiftPanel->setActive(true);
  EXPECT_THAT(pressable(gift), ElementsAre(true, true));
}

// In mode 0 the boxes stay without a manager and both go with one; in modes 1 and 2 only the box
// that was entered goes.
TEST_F(WeaponPanelTest, TakingAGiftRemovesTheBoxOutsideWavesAndEveryBoxInWavesWithAManager) {
  struct Case {
    int mode;
    bool manager;
    bool enteredBoxStays, otherBoxStays;
  };
  for (const Case& c : {Case{0, false, true, true}, Case{2, false, false, true}, Case{1, false, false, true},
                        Case{0, true, false, false}}) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << (c.manager ? " with manager" : ""));
    GameConfiguration::SetSelectedMode(c.mode);
    startMatch();
    GameObject& entered = volume("WeaponGift", {0, 0, 0});
    // Made as a plain object and not as a volume, so the player enters just the first box.
    GameObject& other = object("OtherBox", true);
    // The instance is shared static state, so each case sets it explicitly, including to empty.
    MyNPCWaveManager::instance = c.manager ? Handle<MyNPCWaveManager>(manager) : Handle<MyNPCWaveManager>();
    // Both boxes are listed in each case, even when no instance is set, so the outcome depends on
    // the mode and the instance alone.
    manager->env_Enem_Player_SP_Array[0].weaponGiftBox = {Handle<GameObject>(&entered), Handle<GameObject>(&other)};
    auto& gift = stat->weaponGiftPanel->addComponent<WeaponBoxGift>();
    gift.playerWeapons = Handle<kit::WeaponInventory>(inventory);
    // Entering the box opens the panel and stores the box in `temp`, which the choice below relies
    // on.
    step();
    ASSERT_TRUE(stat->weaponGiftPanel->activeSelf());
    ASSERT_EQ(controller->temp.get(), &entered);
    notes.clear();

    // The argument is a weapon number, not the position of a button.
    gift.SelectWeapon(6);
    EXPECT_EQ(inventory->current()->weaponNumber, 6);
    EXPECT_THAT(notes, ElementsAre("weapon 6"));
    EXPECT_FALSE(stat->weaponGiftPanel->activeSelf());
    EXPECT_EQ(entered.activeSelf(), c.enteredBoxStays);
    EXPECT_EQ(other.activeSelf(), c.otherBoxStays);

    engine.destroy(entered);
    engine.destroy(other);
    // Only the component is removed. The panel object is reused, and without this the next case
    // would add a second one beside it.
    engine.destroy(gift);
    // Back to weapon 0, so that taking weapon 6 is a real change in the next case too.
    inventory->selectWeapon(0);
    step();
  }
}

}  // namespace
}  // namespace iw::test
