/*
 * Runs the fighting side of a match: it sets up the map, brings in enemies and mates, replaces the
 * fallen and decides by kills or by time when the match ends. start() takes map, level and mode
 * from the match record, draws the spawn points and starts the spawning routines; reported deaths
 * then drive further spawns and the end. The spawning routines can overlap and share
 * totalEnemies_Spawned, with totalEnemies as the cap. Waves and story count down
 * totalEnemies_To_Be_Killed, while team battles compare GameStat's two scores. The payout fills
 * the result texts and adds the cash to the profile.
 */
#include "match/MyNPCWaveManager.h"

#include <fmt/format.h>

#include <cmath>
#include <optional>

#include "analytics/OrbelAnalyticsManager.h"
#include "analytics/OrbelLogsManager.h"
#include "engine/core/ClassState.h"
#include "engine/core/Engine.h"
#include "engine/core/SingleInstance.h"
#include "kit/CharacterDamage.h"
#include "kit/FighterBrain.h"
#include "kit/FighterSenses.h"
#include "kit/MatchBalance.h"
#include "kit/MatchRecord.h"
#include "kit/WaypointGroup.h"
#include "match/EnemyCounter.h"
#include "match/GameStat.h"
#include "match/NPCSpawnPoint.h"
#include "match/OnObjectives.h"
#include "profile/GameConfiguration.h"
#include "startup/OrbelSoundManager.h"

using iw::kit::MatchBalance;

thread_local iw::Handle<MyNPCWaveManager> MyNPCWaveManager::instance;

namespace {
// The constant is there for its initialiser, which registers the reset; without it the class-wide
// handle would keep its value when class state is reset.
const bool kReset = iw::registerClassStateReset([] { MyNPCWaveManager::instance = {}; });

// A missing parent, a child number past the end and a child without a WaypointGroup all give null;
// callers pass the result straight into a route handle.
iw::kit::WaypointGroup* routeOf(const iw::Handle<iw::GameObject>& parent, std::size_t child) {
  if (!parent || child >= parent->transform().childCount()) return nullptr;
  return parent->transform().child(child).gameObject().getComponent<iw::kit::WaypointGroup>();
}

// `parent` has at least `minimum` children, each carrying a C.
template <class C>
void requireChildrenWith(iw::LoadContext& context, const std::string& field, const iw::Handle<iw::GameObject>& parent,
                         std::size_t minimum, std::string_view why) {
  // Both fields checked this way are marked kFieldRequired, so an unset parent is left to that
  // check.
  if (!parent) return;
  const iw::Transform& children = parent->transform();
  // With too few children the count is the error, and the single children are not looked at.
  if (!context.requireCount(field, children.childCount(), minimum, why)) return;
  for (std::size_t i = 0; i < children.childCount(); ++i) {
    const iw::GameObject& child = children.child(i).gameObject();
    if (!child.getComponent<C>()) {
      context.fieldError(field,
                         fmt::format("child \"{}\" carries no {}", child.name(), iw::typeDisplayName(typeid(C))));
    }
  }
}

// What a match on this map cannot run without, beyond single fields.
void checkScene(const MyNPCWaveManager& manager, iw::LoadContext& context) {
  const auto& maps = manager.env_Enem_Player_SP_Array;
  if (context.requireCount("env_Enem_Player_SP_Array", maps.size(), 1, "element 0 holds the map's data")) {
    const MyNPCWaveManager::EnvironmentLogic& map = maps[0];
    const std::string at = "env_Enem_Player_SP_Array[0].";
    // enemiesOfLevel() indexes this list by level; a level past its end makes Initialization()
    // give up the match.
    context.requireCount(at + "enemies_ToBe_Killed_PerLevel", map.enemies_ToBe_Killed_PerLevel.size(),
                         static_cast<std::size_t>(GameConfiguration::levelCount), "one entry per level of the map");
    requireChildrenWith<NPCSpawnPoint>(context, at + "spawnPoints_Parent", map.spawnPoints_Parent, 2,
                                       "the player takes one spawn point and every fighter needs another");
    requireChildrenWith<iw::kit::WaypointGroup>(context, at + "enemyPatrolPointsParent", map.enemyPatrolPointsParent, 2,
                                                "patrol routes, child 1 being the default one");
  }
  context.requireCount("typesOfNPC", manager.typesOfNPC.size(), 1, "the enemy templates");
  context.requireCount("monsterZombie", manager.monsterZombie.size(), manager.typesOfNPC.size(),
                       "as many monster templates as typesOfNPC, drawn with the same number");
  // Team battles use this number as loaded; in the other modes start() replaces it with the
  // companion chosen in the profile.
  if (manager.currentTeamMemmber < 0 || manager.currentTeamMemmber >= static_cast<int>(manager.teamMembers.size())) {
    context.fieldError("currentTeamMemmber", fmt::format("{} names none of the {} teamMembers templates",
                                                         manager.currentTeamMemmber, manager.teamMembers.size()));
  }
}
}  // namespace

void MyNPCWaveManager::EnvironmentLogic::reflect(iw::FieldList<EnvironmentLogic>& f) {
  f.field("level_Name", &EnvironmentLogic::level_Name)
      .field("total_Levels", &EnvironmentLogic::total_Levels, iw::kCounts)
      .field("enemies_PerLevel_AtStart", &EnvironmentLogic::enemies_PerLevel_AtStart)
      .field("enemies_ToBe_Killed_PerLevel", &EnvironmentLogic::enemies_ToBe_Killed_PerLevel, iw::kFieldRequired)
      .field("spawnPoints_Parent", &EnvironmentLogic::spawnPoints_Parent, iw::kFieldRequired)
      .field("enemyPatrolPointsParent", &EnvironmentLogic::enemyPatrolPointsParent, iw::kFieldRequired)
      .field("weaponGiftBox", &EnvironmentLogic::weaponGiftBox);
}

void MyNPCWaveManager::reflect(iw::FieldList<MyNPCWaveManager>& f) {
  f.field("environment", &MyNPCWaveManager::environment, iw::kFieldRequired)
      .field("fps_Player", &MyNPCWaveManager::fps_Player, iw::kFieldRequired)
      .field("playerCameraSmoothMouseLook", &MyNPCWaveManager::playerCameraSmoothMouseLook, iw::kFieldRequired)
      .field("env_Enem_Player_SP_Array", &MyNPCWaveManager::env_Enem_Player_SP_Array, iw::kFieldRequired)
      .field("typesOfNPC", &MyNPCWaveManager::typesOfNPC, iw::kFieldRequired)
      .field("monsterZombie", &MyNPCWaveManager::monsterZombie, iw::kFieldRequired)
      .field("time_BTW_NPC_Spawn", &MyNPCWaveManager::time_BTW_NPC_Spawn, iw::kSeconds)
      .field("teamMembers", &MyNPCWaveManager::teamMembers, iw::kFieldRequired)
      .field("currentTeamMemmber", &MyNPCWaveManager::currentTeamMemmber)
      .field("teamMemberSprites", &MyNPCWaveManager::teamMemberSprites)
      .field("companionImage", &MyNPCWaveManager::companionImage, iw::kFieldRequired)
      .field("companionImageObject", &MyNPCWaveManager::companionImageObject, iw::kFieldRequired)
      .field("companionHealthBar", &MyNPCWaveManager::companionHealthBar, iw::kFieldRequired)
      .field("TotalCash", &MyNPCWaveManager::TotalCash, iw::kFieldRequired)
      .field("doubleRewardTxt", &MyNPCWaveManager::doubleRewardTxt, iw::kFieldRequired)
      .field("HeadShot", &MyNPCWaveManager::HeadShot, iw::kFieldRequired)
      .field("totalEnemykilled", &MyNPCWaveManager::totalEnemykilled, iw::kFieldRequired)
      .field("Coinheadshot", &MyNPCWaveManager::Coinheadshot, iw::kFieldRequired)
      .field("Coinenemykilled", &MyNPCWaveManager::Coinenemykilled, iw::kFieldRequired)
      .field("min", &MyNPCWaveManager::min)
      .field("sec", &MyNPCWaveManager::sec)
      .field("totalCashValue", &MyNPCWaveManager::totalCashValue)
      .field("gameplayTimeText", &MyNPCWaveManager::gameplayTimeText, iw::kFieldRequired)
      .method("TimeCounterStart", &MyNPCWaveManager::TimeCounterStart)
      .method("GiftBoxesState", &MyNPCWaveManager::GiftBoxesState)
      .check(checkScene);
}

// --- Set-up ------------------------------------------------------------------------------------

void MyNPCWaveManager::awake() {
  // A manager that does not get the instance stops here and leaves the music alone.
  if (!iw::claimSingleInstance(instance, *this)) return;
  if (auto sound = OrbelSoundManager::Instance()) {
    sound->PlayBGMusic("Gameplay Music");
    if (sound->_audioSourceMusic) sound->_audioSourceMusic->volume = 0.33f;
  }
}

void MyNPCWaveManager::onDestroy() {
  // A manager that never held the instance comes through here as well and must not clear the
  // handle of the one in charge.
  if (instance.get() == this) instance = {};
}

void MyNPCWaveManager::start() {
  if (GameStat::instance) GameStat::instance->SetModeUI();
  Initialization();
  // Null when the map has no spawn points or the level has no enemy count. LevelInitialization()
  // and the spawning routines read the map through this pointer, so nothing may be started without
  // it.
  if (!activeEnvironment_Logic) return;
  LevelInitialization();
  PlayerInitialization();
  if (teamBattle()) {
    if (companionImageObject) companionImageObject->setActive(false);
    // A team battle opens with as many mates as enemies, both taken from the same number of the
    // map.
    startRoutine(SpwanTeamMember(activeEnvironment_Logic->enemies_PerLevel_AtStart));
  } else {
    currentTeamMemmber = GameConfiguration::GetSelectedTeamMember();
    // This range test covers the picture only; SpwanTeamMember() tests the number again against
    // teamMembers, whose length may differ.
    if (companionImage && currentTeamMemmber >= 0 && currentTeamMemmber < static_cast<int>(teamMemberSprites.size())) {
      companionImage->sprite = teamMemberSprites[currentTeamMemmber];
    }
    startRoutine(SpwanTeamMember(1));
    if (companionImageObject) companionImageObject->setActive(true);
  }
}

bool MyNPCWaveManager::teamBattle() const { return iw::kit::MatchRecord::of(engine()).plays(GameMode::TeamBattle); }

void MyNPCWaveManager::Initialization() {
  wfs = time_BTW_NPC_Spawn;
  wfs_Enemies_Count_Check = 1.0;
  const iw::kit::MatchRecord& match = iw::kit::MatchRecord::of(engine());
  current_Environment_Number = match.map();
  current_Level_Number = match.level();
  if (environment) environment->setActive(true);
  if (env_Enem_Player_SP_Array.empty() || spawnPointCount() == 0) {
    OrbelLogsManager::instance().DebugLogError(*this, "env_Enem_Player_SP_Array[0] with spawn points is required");
    return;
  }
  // enemiesOfLevel() returns nothing until this is set, so it comes before the level is looked up.
  activeEnvironment_Logic = &env_Enem_Player_SP_Array[0];
  if (teamBattle()) {
    choosePlayerSpawnPoint();
    OrbelAnalyticsManager::Log("MP_EP_" + std::to_string(current_Environment_Number + 1) + "_Play");
    // In a team battle this only caps the spawns, at the number of kills that wins; the scores
    // decide the match.
    totalEnemies = MatchBalance::kTeamBattleKills;
    return;
  }
  std::optional<int> levelEnemies = enemiesOfLevel();
  if (!levelEnemies) {
    OrbelLogsManager::instance().DebugLogError(
        *this, "enemies_ToBe_Killed_PerLevel has no entry for level " + std::to_string(current_Level_Number));
    // Taking the map back tells start() to spawn nobody.
    activeEnvironment_Logic = nullptr;
    return;
  }
  totalEnemies_To_Be_Killed = *levelEnemies;
  // The player's point has to leave the list before the companion's is drawn, or both could get
  // the same one.
  choosePlayerSpawnPoint();
  randomCompanionPoint = companionSpawnPointNumber = engine().random().range(0, spawnPointCount());
  companion_Transform = iw::Handle<iw::GameObject>(spawnPoint(randomCompanionPoint));
  GiftBoxesState(true);
  // The two numbers start equal and then part: totalEnemies stays as the spawn cap and the base of
  // the kill count, while totalEnemies_To_Be_Killed falls with each dead enemy.
  totalEnemies = totalEnemies_To_Be_Killed;
  OrbelAnalyticsManager::Log("SP_EP_" + std::to_string(current_Environment_Number + 1) + "_lvl_" +
                             std::to_string(current_Level_Number + 1) + "_Play");
}

void MyNPCWaveManager::choosePlayerSpawnPoint() {
  // The number is a place in the list as it stands now. With 6 points the draw covers all 6; once
  // the chosen one is detached, spawnPointCount() is 5 and the old number may mean another point,
  // so the player's point is kept by handle.
  randomPoint = player_SpawnPoint_Number = engine().random().range(0, spawnPointCount());
  iw::GameObject* point = spawnPoint(randomPoint);
  playerSpwanTransform = iw::Handle<iw::GameObject>(point);
  // Off the list, so no later draw puts anybody else where the player starts.
  point->transform().setParent(nullptr);
  playerTransformDebug = playerSpwanTransform;
}

void MyNPCWaveManager::LevelInitialization() {
  // The routine is kept so that Check_If_Enemy_Killed() can end the batch early.
  firstBatch_ = startRoutine(SpawnEnemies(activeEnvironment_Logic->enemies_PerLevel_AtStart));
}

void MyNPCWaveManager::PlayerInitialization() {
  // Also used to bring the player back during a team battle, so it touches nothing but position
  // and view.
  if (!fps_Player || !playerSpwanTransform) return;
  fps_Player->transform().setPosition(playerSpwanTransform->transform().position());
  if (playerCameraSmoothMouseLook) playerCameraSmoothMouseLook->faceAlong(*playerSpwanTransform);
}

std::optional<int> MyNPCWaveManager::enemiesOfLevel() const {
  if (!activeEnvironment_Logic) return std::nullopt;
  const std::vector<int>& perLevel = activeEnvironment_Logic->enemies_ToBe_Killed_PerLevel;
  // Levels count from 0: a list of 10 entries serves levels 0 to 9, and level 10 gives an empty
  // result.
  if (current_Level_Number < 0 || current_Level_Number >= static_cast<int>(perLevel.size())) return std::nullopt;
  return perLevel[current_Level_Number];
}

int MyNPCWaveManager::spawnPointCount() const {
  if (env_Enem_Player_SP_Array.empty() || !env_Enem_Player_SP_Array[0].spawnPoints_Parent) return 0;
  return static_cast<int>(env_Enem_Player_SP_Array[0].spawnPoints_Parent->transform().childCount());
}

iw::GameObject* MyNPCWaveManager::spawnPoint(int index) const {
  // Nothing is tested here: the caller must pass an index from 0 to spawnPointCount() - 1, which
  // also means that the list is not empty.
  return &env_Enem_Player_SP_Array[0]
              .spawnPoints_Parent->transform()
              .child(static_cast<std::size_t>(index))
              .gameObject();
}

bool MyNPCWaveManager::check_IF_SpawnPointHasPlayer(int pointIndx) const {
  const auto* point = spawnPoint(pointIndx)->getComponent<NPCSpawnPoint>();
  // A point without the component counts as free.
  return point && point->HasPlayer;
}

void MyNPCWaveManager::GiftBoxesState(bool status) {
  if (env_Enem_Player_SP_Array.empty()) return;
  for (const auto& box : env_Enem_Player_SP_Array[0].weaponGiftBox) {
    if (box) box->setActive(status);
  }
}

// --- Spawning ----------------------------------------------------------------------------------

iw::Routine MyNPCWaveManager::SpwanTeamMember(int factionNumber) {
  co_await iw::seconds(3.0);
  for (int i = 0; i < factionNumber; ++i) {
    // Tested before each mate, because the waits between them give the scene time to change.
    if (spawnPointCount() == 0 || currentTeamMemmber < 0 ||
        currentTeamMemmber >= static_cast<int>(teamMembers.size()) || !teamMembers[currentTeamMemmber]) {
      co_return;
    }
    randomCompanionPoint = companionSpawnPointNumber = engine().random().range(0, spawnPointCount());
    iw::GameObject* point = spawnPoint(randomCompanionPoint);
    companion_Transform = iw::Handle<iw::GameObject>(point);
    iw::GameObject& mate = engine().instantiate(*teamMembers[currentTeamMemmber], point->transform().position(),
                                                iw::Quaternion{1, 0, 0, 0});
    if (companionHealthBar) companionHealthBar->fillAmount = 1.0f;
    if (auto* damage = mate.getComponent<iw::kit::CharacterDamage>()) {
      damage->hitPoints = teamBattle() ? MatchBalance::kTeamMateHitPoints : MatchBalance::kWavesCompanionHitPoints;
    }
    // The player's side fights at the grade of the enemies it meets.
    if (auto* senses = mate.getComponent<iw::kit::FighterSenses>()) senses->train(skillGrade());
    if (auto* brain = mate.getComponent<iw::kit::FighterBrain>()) {
      // The factor scales the damage the template brings along, so differences between templates
      // remain.
      if (teamBattle()) brain->attackDamage *= MatchBalance::kTeamBattleDamageFactor;
      brain->order = iw::kit::FighterOrder::Patrol;
      brain->route = iw::Handle<iw::kit::WaypointGroup>(routeOf(activeEnvironment_Logic->enemyPatrolPointsParent, 1));
    }
    co_await iw::seconds(wfs);
  }
}

iw::Routine MyNPCWaveManager::SpawnEnemies(int enemies_PerLevel_AtStart) {
  co_await iw::seconds(1.0);
  for (int i = 0; i < enemies_PerLevel_AtStart; ++i) {
    // Several of these routines can run at once, the opening batch and single replacements, and
    // all count into the same number. Testing it before each enemy keeps the total at the cap.
    if (totalEnemies_Spawned == totalEnemies) co_return;
    if (typesOfNPC.empty()) co_return;
    int type = engine().random().range(0, static_cast<int>(typesOfNPC.size()));
    int point = freeSpawnPoint();
    // Every spawn point left has the player in it: the enemy comes a little later instead.
    while (point < 0) {
      // The floor of 0.1 s keeps a spawn interval of zero from repeating the search without a
      // pause.
      co_await iw::seconds(std::max(wfs, 0.1));
      // Another routine may have spawned the last enemy during the wait, so the cap is tested
      // again.
      if (totalEnemies_Spawned == totalEnemies) co_return;
      point = freeSpawnPoint();
    }
    // Every fourth level brings monsters: level number 3 gives 4 % 4 == 0, and number 7 is the
    // next.
    bool monsters = (current_Level_Number + 1) % 4 == 0;
    const auto& list = monsters ? monsterZombie : typesOfNPC;
    // The type was drawn from the length of typesOfNPC, so a shorter monsterZombie has to be
    // caught before it is indexed.
    if (type >= static_cast<int>(list.size()) || !list[type]) {
      OrbelLogsManager::instance().DebugLogError(*this, "monsterZombie needs as many templates as typesOfNPC");
      co_return;
    }
    iw::GameObject& enemy =
        engine().instantiate(*list[type], spawnPoint(point)->transform().position(), iw::Quaternion{1, 0, 0, 0});
    if (auto* damage = enemy.getComponent<iw::kit::CharacterDamage>()) {
      damage->hitPoints = teamBattle() ? MatchBalance::kTeamBattleEnemyHitPoints : MatchBalance::kWavesEnemyHitPoints;
    }
    if (auto* senses = enemy.getComponent<iw::kit::FighterSenses>()) senses->train(skillGrade());
    if (auto* brain = enemy.getComponent<iw::kit::FighterBrain>()) {
      if (teamBattle()) {
        // Enemies get a second factor on top of the one that SpwanTeamMember() applies to mates.
        brain->attackDamage *= MatchBalance::kTeamBattleDamageFactor * MatchBalance::kTeamBattleEnemyDamageEdge;
      }
      const auto& routes = activeEnvironment_Logic->enemyPatrolPointsParent;
      // The orders go round in threes: hunt, stand watch, patrol a randomly drawn route, then hunt
      // again. The turn is kept in a member, so a single replacement carries on where the last
      // batch stopped.
      switch (tempCounter) {
        case 0:
          brain->order = iw::kit::FighterOrder::Hunt;
          brain->route = iw::Handle<iw::kit::WaypointGroup>(routeOf(routes, 1));
          break;
        case 1:
          brain->order = iw::kit::FighterOrder::StandWatch;
          brain->route = iw::Handle<iw::kit::WaypointGroup>(routeOf(routes, 1));
          break;
        default: {
          // With no routes the count is 0 and routeOf() gives null, leaving the enemy on patrol
          // without a route.
          int routeCount = routes ? static_cast<int>(routes->transform().childCount()) : 0;
          brain->order = iw::kit::FighterOrder::Patrol;
          brain->route = iw::Handle<iw::kit::WaypointGroup>(
              routeOf(routes, static_cast<std::size_t>(engine().random().range(0, routeCount))));
          break;
        }
      }
      // Moved on only for an enemy with a brain, so one without does not use up a turn.
      tempCounter = (tempCounter + 1) % 3;
    }
    // No wait lies between the last test of the cap and this line, so no other spawning routine
    // can slip in and push the total past it.
    totalEnemies_Spawned += 1;
    co_await iw::seconds(wfs);
  }
  // Reached only when the batch runs to its end; the early exits above leave the flag as it is.
  isFlagCaptured = false;
}

float MyNPCWaveManager::skillGrade() const {
  if (teamBattle()) return MatchBalance::kTeamBattleSkillGrade;
  // The lower limit of 1 avoids a division by zero on a map with a single level. With total_Levels
  // at 10 the divisor is 9: level 0 gives grade 0, level 3 about 0.33 and level 9 gives 1.
  int last = std::max(1, activeEnvironment_Logic ? activeEnvironment_Logic->total_Levels - 1 : 1);
  return static_cast<float>(current_Level_Number) / static_cast<float>(last);
}

int MyNPCWaveManager::freeSpawnPoint() {
  int count = spawnPointCount();
  if (count == 0) return -1;
  // Draw as a player would expect (uniform over the points the player is not in), but never
  // endlessly: after a bounded number of draws the free points are searched in turn.
  for (int draw = 0; draw < kSpawnPointDraws; ++draw) {
    int point = engine().random().range(0, count);
    if (!check_IF_SpawnPointHasPlayer(point)) return point;
  }
  for (int point = 0; point < count; ++point) {
    if (!check_IF_SpawnPointHasPlayer(point)) return point;
  }
  // Tells SpawnEnemies() to wait and ask again.
  return -1;
}

// --- Deaths and the end of the match -----------------------------------------------------------

void MyNPCWaveManager::OnAIDie(int factionNo) {
  if (teamBattle()) {
    // A death after the clock has run out neither scores nor brings a replacement.
    if (min > 0.0f || sec > 0.0f) {
      if (factionNo == 1) {
        GameStat::addOpponentPoint();
        startRoutine(SpwanTeamMember(1));
      } else {
        GameStat::addPlayerPoint();
        startRoutine(SpawnEnemies(1));
      }
    }
    // The enemy side is tested first. The >= also catches a score that the opponentScored hook
    // raised between two deaths. LevelFailed() is GameStat's, but it runs here as a routine of
    // this manager.
    if (GameStat::oponentsPoints >= MatchBalance::kTeamBattleKills) {
      if (GameStat* stat = GameStat::instance.get()) startRoutine(stat->LevelFailed());
    } else if (GameStat::myPoints >= MatchBalance::kTeamBattleKills) {
      startRoutine(LevelComplete());
    }
    return;
  }
  if (factionNo == 1) {
    // A fallen companion is replaced without touching the enemy count.
    startRoutine(SpwanTeamMember(1));
    return;
  }
  totalEnemies_To_Be_Killed -= 1;
  std::optional<int> levelEnemies = enemiesOfLevel();
  // Spawned enemies are compared, not killed ones: once 10 of 10 have come in, further deaths
  // bring nobody and the rest are fought out.
  if (levelEnemies && totalEnemies_Spawned < *levelEnemies) startRoutine(SpawnEnemies(1));
}

void MyNPCWaveManager::Check_If_Enemy_Killed() {
  startRoutine(EnemyDownSoundCR());
  if (totalEnemies_Spawned < totalEnemies) {
    // The opening batch ends at a kill while enemies are still to come; from then on they arrive
    // one per kill. Should routines overlap all the same, SpawnEnemies() tests the cap itself.
    stopRoutine(firstBatch_);
    startRoutine(SpawnEnemies(1));
  }
}

iw::Routine MyNPCWaveManager::EnemyDownSoundCR() {
  co_await iw::seconds(0.5);
  OrbelSoundManager::Play("iSR-Enemy_Down");
}

void MyNPCWaveManager::Check_If_All_Enemies_Dead() {
  // Team battles are left out because OnAIDie() ends them by score.
  if (totalEnemies_To_Be_Killed == 0 && !teamBattle()) {
    isFlagCaptured = true;
    startRoutine(LevelComplete());
  }
}

iw::Routine MyNPCWaveManager::Check_Enemies_Count_After_Interval() {
  while (true) {
    co_await iw::seconds(wfs_Enemies_Count_Check);
    Check_If_All_Enemies_Dead();
  }
}

iw::Routine MyNPCWaveManager::LevelComplete() {
  if (!GameStat::instance) co_return;
  co_await iw::seconds(1.0);
  // Keeps the objectives' routines from running on into the victory sequence.
  if (OnObjectives::instance) OnObjectives::instance->stopAllRoutines();
  // The match object is fetched anew after each wait in this routine, as it can vanish in between
  // and a kept pointer would then dangle.
  GameStat* stat = GameStat::instance.get();
  if (!stat) co_return;
  if (stat->miniMapCanvas) stat->miniMapCanvas->setActive(false);
  if (stat->controls) stat->controls->setActive(false);
  co_await iw::seconds(0.5);
  if (!(stat = GameStat::instance.get())) co_return;
  OrbelSoundManager::Play("Victory");
  if (stat->missionCompleteVictory) stat->missionCompleteVictory->setActive(true);
  co_await iw::seconds(3.5);
  if (!(stat = GameStat::instance.get())) co_return;
  if (stat->missionCompleteVictory) stat->missionCompleteVictory->setActive(false);
  stat->MissionCompleteStrip(true, true);
  co_await iw::seconds(2.0);
  if (!(stat = GameStat::instance.get())) co_return;
  stat->MissionCompleteStrip(false, true);
  stat->CheckRateUsPanelState();
  // Holds the result back while the rating panel is open. A match object or panel that is gone
  // also ends the wait, so the routine cannot hang on it.
  co_await iw::until([] {
    GameStat* s = GameStat::instance.get();
    return !s || !s->RateUsPanel || !s->RateUsPanel->activeInHierarchy();
  });
  if (!(stat = GameStat::instance.get())) co_return;
  if (!teamBattle()) {
    stat->CompleteFun();
  } else if (!stat->isGameComplete) {
    // The flag may already be set, by update() when time ran out during the waits above or by an
    // earlier run of this routine; the test keeps the victory panel from being shown twice.
    stat->MultiplayerVictory("Victory");
    stat->isGameComplete = true;
  }
}

// --- Timer -------------------------------------------------------------------------------------

void MyNPCWaveManager::update() {
  if (!useTime) return;
  if (!timer_.advance(min, sec, secd, engine().time().deltaTime, gameplayTimeText.get())) return;
  // advance() would return true again on the next frame, so the timer is switched off first and
  // the end of time is handled once.
  useTime = false;
  GameStat* stat = GameStat::instance.get();
  if (!stat) return;
  if (teamBattle()) {
    // A draw counts as a defeat: 12 to 12 takes the else branch.
    if (GameStat::myPoints > GameStat::oponentsPoints) {
      stat->MultiplayerVictory("Victory");
      stat->isGameComplete = true;
    } else {
      stat->MultiplayerVictory("Defeat");
      stat->FailFun("Time");
      stat->isGameOver = true;
    }
  } else {
    stat->FailFun("time");
  }
}

// --- Payout ------------------------------------------------------------------------------------

void MyNPCWaveManager::GameFailrComplete() {
  // Without an EnemyCounter the payout is 0, and the profile's cash stays as it was.
  lastPayout_ = SetGameCompleteTexts();
  GameConfiguration::AddIntegerKeyValue(GameConfiguration::CashKey, lastPayout_);
}

// Adds to totalcash instead of setting it, so it has to run once per match: a second run would
// count the same kills again. Texts that are not set are skipped without changing the sums.
int MyNPCWaveManager::SetGameCompleteTexts() {
  EnemyCounter* counter = EnemyCounter::instance.get();
  if (!counter) {
    OrbelLogsManager::instance().DebugLogError(*this, "the payout needs the EnemyCounter of the match object");
    return 0;
  }
  auto write = [](const iw::Handle<iw::Text>& text, const std::string& value) {
    if (text) text->text = value;
  };
  int hs = counter->HeadSHotCOunter;
  write(HeadShot, "x" + std::to_string(hs));
  write(Coinheadshot, std::to_string(hs * MatchBalance::kCashPerHeadShot));
  if (teamBattle()) {
    write(totalEnemykilled, std::to_string(GameStat::myPoints));
    write(Coinenemykilled, std::to_string(GameStat::myPoints * MatchBalance::kCashPerKill));
    totalcash += GameStat::myPoints * MatchBalance::kCashPerKill;
  } else {
    // Kills follow by subtraction: with totalEnemies at 12 and 3 remaining, 9 are paid.
    int kills = totalEnemies - counter->RemainingEnemies;
    write(totalEnemykilled, "x" + std::to_string(kills));
    write(Coinenemykilled, std::to_string(kills * MatchBalance::kCashPerKill));
    totalcash += kills * MatchBalance::kCashPerKill;
  }
  secd = static_cast<int>(sec);
  // Head shots are paid on top of the kills, so a head-shot kill earns both amounts.
  totalcash += hs * MatchBalance::kCashPerHeadShot;
  write(TotalCash, std::to_string(totalcash));
  // The doubled sum is only shown and remembered here; the value returned, and paid in by
  // GameFailrComplete(), is the single one.
  doubleRewardCash = 2 * totalcash;
  write(doubleRewardTxt, std::to_string(doubleRewardCash));
  return totalcash;
}

void MyNPCWaveManager::AddMoreCoins(int amount) {
  // The bonus is a share of this match's payout, added to the cash the payout already went into.
  totalCashValue = totalcash;
  // The division comes first and drops the remainder, so only whole hundreds earn a bonus: a
  // payout of 1250 with amount 20 gives 20 * 12 = 240, and a payout below 100 gives 0.
  int bonus = amount * (totalCashValue / 100);
  totalCashValue += bonus;
  if (TotalCash) TotalCash->text = std::to_string(totalCashValue);
  // Read before the bonus goes in, so currentCash holds the cash without it.
  currentCash = GameConfiguration::GetIntegerKeyValue(GameConfiguration::CashKey, 0);
  GameConfiguration::AddIntegerKeyValue(GameConfiguration::CashKey, bonus);
}
