/*
 * Checks the squad screen, where a player looks through members, buys them with cash and chooses
 * one to take along. Three states are kept apart throughout: the member looked at (model and
 * highlight), the members owned (a profile entry under each name) and the member chosen (the badge
 * and the stored "TeamMember"). The fixture builds the screen closed, so that a test can prepare
 * the profile before open() makes the screen read it. A last test without the fixture loads a
 * faulty squad from a scene file and expects a refusal.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "FrontendFixture.h"
#include "engine/scene/SceneError.h"
#include "frontend/TeamSelection.h"
#include "profile/GameConfiguration.h"
#include "support/TempDir.h"

namespace iw::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// A squad screen of four members ("Phoniex" free, then 2000, 5000 and 9000 in cash) on an object
// that opens when the test shows it.
class TeamSelectionTest : public FrontendTest {
 protected:
  void SetUp() override {
    GameObject& screenObject = object("TeamSelection", false);
    screen = &screenObject.addComponent<TeamSelection>();
    // A member's position in this table is the number used by SelectTeamMember() and stored as the
    // chosen member; the name is the key under which ownership is stored.
    const struct {
      const char* name;
      int price;
      float health;
    } members[] = {{"Phoniex", 0, 0.5f}, {"Vera", 2000, 0.8f}, {"Kato", 5000, 0.6f}, {"Brann", 9000, 1.0f}};
    for (const auto& m : members) {
      TeamSelection::ItemsList entry;
      entry.memberName = m.name;
      entry.memberPrice = m.price;
      entry.healthValue = m.health;
      entry.teamMembers = panel(std::string(m.name) + "Model");
      entry.equippedImage = panel(std::string(m.name) + "Badge");
      screen->itemsList.push_back(entry);
      // The highlights are a list of their own beside itemsList and must match it entry for entry,
      // since the same index is used for both.
      screen->selectedIndicator.push_back(panel(std::string(m.name) + "Highlight"));
    }
    screen->memberName = text("Name");
    screen->memberPrice = text("Price");
    screen->healthFiller = bar("Health");
    // No listeners are attached here. The tests press these buttons and get results, so the screen
    // connects its own handlers.
    screen->selectBtn = button("Select");
    screen->purchaseBtn = button("Buy");
  }
  void open() { screen->gameObject().setActive(true); }
  void close() { screen->gameObject().setActive(false); }
  // Both overloads read the object's own flag, so they tell what the screen set on that widget
  // whatever the state of its parents.
  bool shown(const Handle<GameObject>& o) const { return o->activeSelf(); }
  bool shown(const Handle<Button>& b) const { return b->gameObject().activeSelf(); }
  std::vector<bool> badges() const {
    std::vector<bool> out;
    for (const auto& m : screen->itemsList) out.push_back(shown(m.equippedImage));
    return out;
  }
  std::vector<bool> models() const {
    std::vector<bool> out;
    for (const auto& m : screen->itemsList) out.push_back(shown(m.teamMembers));
    return out;
  }

  TeamSelection* screen = nullptr;
};

TEST_F(TeamSelectionTest, AFreshProfileOwnsTheFreeMemberWhoIsSelectedAndOthersShowTheirPrice) {
  open();
  EXPECT_EQ(stored("Phoniex"), 1);
  EXPECT_EQ(screen->selectedMember, 0);
  // The badge marks the chosen member and the model the one looked at. They agree on a first
  // opening and part as soon as another member is viewed, as happens below.
  EXPECT_THAT(badges(), ElementsAre(true, false, false, false));
  EXPECT_THAT(models(), ElementsAre(true, false, false, false));
  EXPECT_EQ(screen->memberName->text, "Phoniex");

  screen->SelectTeamMember(1);
  EXPECT_THAT(models(), ElementsAre(false, true, false, false));
  EXPECT_TRUE(shown(screen->selectedIndicator[1]));
  EXPECT_FALSE(shown(screen->selectedIndicator[0]));
  EXPECT_EQ(screen->memberName->text, "Vera");
  EXPECT_EQ(screen->memberPrice->text, "2000");
  EXPECT_TRUE(shown(screen->purchaseBtn));
  EXPECT_FALSE(shown(screen->selectBtn));
  EXPECT_THAT(log.texts(), Contains("Counter Value 1"));
}

TEST_F(TeamSelectionTest, TheFreeMemberIsOwnedAgainOnEveryOpening) {
  open();
  close();
  // Takes the ownership away while the screen is closed, so the 1 found afterwards must come from
  // the second opening.
  GameConfiguration::SetIntegerKeyValue("Phoniex", 0);
  open();
  EXPECT_EQ(stored("Phoniex"), 1);
}

TEST_F(TeamSelectionTest, BuyingAtExactlyThePriceLeavesNoCashAndOffersTheChoice) {
  addAnalytics();
  // Equal to the third member's price, so the purchase has to accept a balance that is not greater
  // than the price.
  GameConfiguration::SetTotalCash(5000);
  // Present so the test can see that a purchase also refreshes the coin total shown outside this
  // screen.
  TopBarGameplay& topBar = addTopBar();
  open();
  screen->SelectTeamMember(2);
  EXPECT_TRUE(screen->purchaseBtn->press());
  EXPECT_EQ(cash(), 0);
  EXPECT_EQ(topBar._TextCoinsTOtal->text, "0");
  EXPECT_EQ(stored("Kato"), 1);
  EXPECT_TRUE(shown(screen->selectBtn));
  EXPECT_FALSE(shown(screen->purchaseBtn));
  EXPECT_THAT(events(), ElementsAre("Friend_2_Buy"));
  EXPECT_EQ(stored("TeamMember"), 0);  // bought, not yet chosen
}

TEST_F(TeamSelectionTest, TooLittleCashChangesNothingAndSaysNothing) {
  addAnalytics();
  // One short of the second member's 2000.
  GameConfiguration::SetTotalCash(1999);
  open();
  screen->SelectTeamMember(1);
  // Drops what opening and viewing logged, so the check for events covers the purchase attempt
  // alone.
  log.clear();
  screen->purchaseBtn->press();
  EXPECT_EQ(cash(), 1999);
  EXPECT_EQ(stored("Vera"), 0);
  EXPECT_TRUE(shown(screen->purchaseBtn));
  EXPECT_THAT(events(), IsEmpty());
}

TEST_F(TeamSelectionTest, ReopeningTheScreenNeverChargesAPurchaseTwice) {
  GameConfiguration::SetTotalCash(10000);
  // Opening repeatedly would add up handlers if each opening connected the button anew, and one
  // press could then charge more than once. A single charge leaves 10000 - 2000 = 8000.
  for (int i = 0; i < 3; ++i) {
    open();
    close();
  }
  open();
  screen->SelectTeamMember(1);
  screen->purchaseBtn->press();
  EXPECT_EQ(cash(), 8000);
}

TEST_F(TeamSelectionTest, ChoosingAnOwnedMemberStoresItAndMovesTheBadgeFromAnyEntry) {
  GameConfiguration::SetIntegerKeyValue("Brann", 1);
  GameConfiguration::SetIntegerKeyValue("Vera", 1);
  // Starts from the last member, so moving the choice to index 1 has to clear a badge at the far
  // end of the list.
  GameConfiguration::SetSelectedTeamMember(3);
  open();
  EXPECT_THAT(badges(), ElementsAre(false, false, false, true));
  screen->SelectTeamMember(1);
  EXPECT_TRUE(shown(screen->selectBtn));
  EXPECT_TRUE(screen->selectBtn->press());
  EXPECT_EQ(stored("TeamMember"), 1);
  EXPECT_EQ(screen->selectedMember, 1);
  EXPECT_THAT(badges(), ElementsAre(false, true, false, false));  // the fourth member's badge goes too
  EXPECT_FALSE(shown(screen->selectBtn));
  EXPECT_THAT(log.texts(), Contains("Item Selected : Vera"));

  screen->SelectTeamMember(1);  // already the selected member: nothing to choose
  EXPECT_FALSE(shown(screen->selectBtn));
}

TEST_F(TeamSelectionTest, ChoosingAMemberNotOwnedDoesNothing) {
  open();
  screen->SelectTeamMember(2);
  // Called directly because the select button is not offered for a member who is not owned; the
  // handler has to check ownership itself.
  screen->OnSelectBtnClick();
  EXPECT_EQ(stored("TeamMember"), 0);
  EXPECT_THAT(badges(), ElementsAre(true, false, false, false));
}

TEST_F(TeamSelectionTest, TheScreenShowsTheMemberLastLookedAtWhenReopened) {
  open();
  // Viewing is enough: this member is neither bought nor chosen, yet the reopened screen returns
  // to it.
  screen->SelectTeamMember(2);
  close();
  open();
  EXPECT_THAT(models(), ElementsAre(false, false, true, false));
  EXPECT_EQ(screen->memberName->text, "Kato");
}

TEST_F(TeamSelectionTest, StatBarsCloseFivePercentOfTheGapEachPhysicsStep) {
  open();
  screen->SelectTeamMember(1);  // health 0.8
  // The bar starts empty, so one step adds 5% of the whole gap: 0.05 * 0.8 = 0.04.
  screen->fixedUpdate();
  EXPECT_FLOAT_EQ(screen->healthFiller->fillAmount, 0.04f);
  // The remaining gap shrinks by a factor of 0.95 per step. After 250 steps it is about 0.000002,
  // far inside the tolerance of 0.001.
  runFor(engine, 5.0);  // 250 physics steps
  EXPECT_NEAR(screen->healthFiller->fillAmount, 0.8f, 1e-3f);
}

TEST_F(TeamSelectionTest, AStoredMemberOutsideTheListIsAnErrorAndTheScreenStillOpens) {
  // Valid numbers are 0 to 3 here. With 7 no entry matches, so no badge is lit, while the view
  // falls on member 0.
  GameConfiguration::SetSelectedTeamMember(7);
  open();
  EXPECT_THAT(log.at(LogLevel::Error), ElementsAre("TeamSelection: the stored squad member 7 is not in the list of 4"));
  EXPECT_THAT(badges(), ElementsAre(false, false, false, false));
  EXPECT_THAT(models(), ElementsAre(true, false, false, false));  // the member shown, 0
}

TEST(TeamSelectionSceneFile, ASquadWithoutTheFreeMemberOrWithAHighlightMissingIsRefused) {
  TempDir dir;
  // This squad breaks two rules at once: two highlights for three members, and no member with the
  // name owned from the start. Both messages are expected in the same error, so the check must not
  // stop at the first problem.
  std::ofstream(dir / "squad.json") << R"({"objects": [{"id": "squad", "name": "Squad", "components": [
    {"type": "TeamSelection", "fields": {"selectedIndicator": ["@squad", "@squad"], "itemsList": [
      {"memberName": "Vera", "memberPrice": 2000}, {"memberName": "Kato"}, {"memberName": "Brann"}]}}]}]})";
  Engine engine;
  try {
    engine.loadSceneFile(dir / "squad.json", {1, "MainMenu"});
    // Reached when loading throws nothing, which would otherwise let the test pass without a
    // single check.
    ADD_FAILURE() << "the squad loaded";
  } catch (const SceneError& error) {
    EXPECT_THAT(error.what(),
                HasSubstr("Squad: TeamSelection.selectedIndicator: holds 2 highlights for 3 squad members"));
    EXPECT_THAT(error.what(),
                HasSubstr("Squad: TeamSelection.itemsList: names no member \"Phoniex\", the one owned from the start"));
  }
}

}  // namespace
}  // namespace iw::test
