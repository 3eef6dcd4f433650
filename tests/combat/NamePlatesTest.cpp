/*
 * Checks how a fighter's plate is filled once its object becomes active: which matches show the
 * canvas, where the name, flag and icon come from, and how the bar follows the hit points.
 * Fighters are built inactive and wired by hand, then activated together with one frame, so
 * whatever the plate reads at its start has to be set between the two. The profile data reaches
 * the plate through the match's stat object, so a match is registered before any fighter that
 * should draw from it.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "CombatScene.h"
#include "combat/CustomAIController.h"
#include "engine/ui/Image.h"
#include "kit/CharacterDamage.h"
#include "match/EnemyProfileData.h"
#include "support/LogCapture.h"

namespace iw::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class NamePlatesTest : public ::testing::Test, protected CombatScene {
 protected:
  // A fighter of `faction` with its plate: name, icon, flag and health bar on a canvas, as the
  // scene names it.
  CustomAIController& fighter(int faction, const std::string& name = "Fighter") {
    GameObject& object = engine.createObject(name);
    // Inactive while the components and handles are attached, so that the plate starts with
    // everything wired and not with empty handles.
    object.setActive(false);
    auto& damage = object.addComponent<kit::CharacterDamage>();
    damage.side = faction;
    auto& plate = object.addComponent<CustomAIController>();
    plate.factionNumber = faction;
    plate.playerName = "Scene Name";
    GameObject& canvas = engine.createObject("HealthCanvas", &object.transform());
    plate.healthCanvas = Handle<GameObject>(&canvas);
    plate.nametext = Handle<Text>(&engine.createObject("Name", &canvas.transform()).addComponent<Text>());
    plate.playerIcon = Handle<Image>(&engine.createObject("Icon", &canvas.transform()).addComponent<Image>());
    plate.playerFlag = Handle<Image>(&engine.createObject("Flag", &canvas.transform()).addComponent<Image>());
    plate.healthBarFiller = Handle<Image>(&engine.createObject("Bar", &canvas.transform()).addComponent<Image>());
    return plate;
  }
  void begin(CustomAIController& plate) {
    plate.gameObject().setActive(true);
    frame();
  }
  // A match with the game's enemy profile data.
  void teamBattle() {
    registerMatch(kit::GameMode::TeamBattle);
    stat->enemyProfileData = {&profiles(), "EnemyProfileData"};
  }
  EnemyProfileData& profiles() { return engine.dataAssets().get<EnemyProfileData>("EnemyProfileData"); }
  template <class V>
  static bool listed(const std::vector<V>& list, const V& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
  }
};

TEST_F(NamePlatesTest, TheNamePlateShowsOnlyInATeamBattle) {
  struct Case {
    const char* match;
    bool manager;
    kit::GameMode mode;
    bool shown;
  };
  // The last case registers no match at all, so its mode is never read.
  for (Case c : {Case{"team battle", true, kit::GameMode::TeamBattle, true},
                 Case{"waves match", true, kit::GameMode::Waves, false},
                 Case{"no wave manager", false, kit::GameMode::Waves, false}}) {
    SCOPED_TRACE(c.match);
    // A scene for each case, since a match registered by one case would still be there for the
    // case that needs none.
    CombatScene scene;
    if (c.manager) scene.registerMatch(c.mode);
    GameObject& object = scene.engine.createObject("Fighter");
    object.setActive(false);
    auto& plate = object.addComponent<CustomAIController>();
    GameObject& canvas = scene.engine.createObject("HealthCanvas", &object.transform());
    // The canvas starts in the state opposite to the expected one, so the check passes only if the
    // plate switched it itself.
    canvas.setActive(!c.shown);
    plate.healthCanvas = Handle<GameObject>(&canvas);
    object.setActive(true);
    scene.frame();
    EXPECT_EQ(canvas.activeSelf(), c.shown);
  }
}

TEST_F(NamePlatesTest, EachFighterDrawsANameOfItsTeamAFlagAndAnIconAndTheKillFeedUsesTheName) {
  teamBattle();
  CustomAIController& enemy = fighter(2, "Enemy");
  CustomAIController& mate = fighter(1, "Mate");
  begin(enemy);
  begin(mate);
  const EnemyProfileData& data = profiles();
  // The test can't know which entry is drawn, so a name is checked by membership in its team's
  // list, and flag and icon through the index the plate keeps.
  EXPECT_TRUE(listed(data.enemyTeamName, enemy.playerName)) << enemy.playerName;
  EXPECT_TRUE(listed(data.playerTeamName, mate.playerName)) << mate.playerName;
  for (CustomAIController* plate : {&enemy, &mate}) {
    EXPECT_EQ(plate->nametext->text, plate->playerName);
    EXPECT_EQ(plate->playerFlag->sprite, data.flagImages[static_cast<std::size_t>(plate->randomFlag)]);
    EXPECT_EQ(plate->playerIcon->sprite, data.teamsIcons[static_cast<std::size_t>(plate->randomIcon)]);
    EXPECT_EQ(plate->getComponent<kit::CharacterDamage>()->shownName(), plate->playerName);
  }

  kit::DamageInfo shot;
  shot.amount = 40.0f;
  auto& damage = *enemy.getComponent<kit::CharacterDamage>();
  damage.takeDamage(shot);
  frame();
  // A hit of 40 on the default 100 hit points leaves 60, hence 0.6.
  EXPECT_FLOAT_EQ(enemy.healthBarFiller->fillAmount, 0.6f);
  // More than the 60 left, so this hit kills; the death note must carry the drawn name, not the
  // one from the scene.
  shot.amount = 100.0f;
  damage.takeDamage(shot);
  EXPECT_THAT(notes, Contains("death " + enemy.playerName + " side=2"));
}

TEST_F(NamePlatesTest, TheHealthBarMeasuresWhatIsLeftAgainstWhatTheFighterSpawnedWith) {
  teamBattle();
  struct Case {
    float spawned, lost, fill;
  };
  // The fills are 40/40, 20/40 and 150/200. Measured against a fixed 100 they would be 0.4, 0.2
  // and 1.5, so the cases tell the two rules apart.
  for (Case c : {Case{40.0f, 0.0f, 1.0f}, Case{40.0f, 20.0f, 0.5f}, Case{200.0f, 50.0f, 0.75f}}) {
    SCOPED_TRACE(testing::Message() << c.spawned << " less " << c.lost);
    CustomAIController& plate = fighter(2);
    auto& damage = *plate.getComponent<kit::CharacterDamage>();
    damage.hitPoints = c.spawned;  // as the match sets a fighter up when it spawns it
    begin(plate);
    kit::DamageInfo shot;
    shot.amount = c.lost;
    damage.takeDamage(shot);
    frame();
    EXPECT_FLOAT_EQ(plate.healthBarFiller->fillAmount, c.fill);
  }
}

TEST_F(NamePlatesTest, WithoutTheMatchOrItsDataAFighterKeepsTheSceneNameAndAnEmptyListIsReported) {
  CustomAIController& alone = fighter(2, "Alone");
  // This has to run before the match is registered below, or the fighter would find data to draw
  // from.
  begin(alone);
  EXPECT_EQ(alone.playerName, "Scene Name");
  EXPECT_EQ(alone.getComponent<kit::CharacterDamage>()->shownName(), "Scene Name");

  teamBattle();
  // A copy, so that clearing the flags leaves the engine's own asset whole.
  EnemyProfileData thin = profiles();
  thin.flagImages.clear();
  stat->enemyProfileData = {&thin, "Thin"};
  CustomAIController& plate = fighter(2, "Thin");
  plate.playerFlag->sprite = Sprite{"scene_flag"};
  // Listens before the plate starts, because the missing list is reported during start-up; exactly
  // one error is expected.
  LogCapture log;
  begin(plate);
  EXPECT_THAT(log.at(LogLevel::Error),
              ElementsAre(HasSubstr("CustomAIController Thin: the enemy profile data has no flagImages to draw from")));
  EXPECT_EQ(plate.playerFlag->sprite, Sprite{"scene_flag"});
  // The empty flag list spoils only the flag: the name is still drawn for team 2.
  EXPECT_TRUE(listed(thin.enemyTeamName, plate.playerName));
}

}  // namespace
}  // namespace iw::test
