/*
 * Places the player and sets the grenade count in start(), then leaves the enemies to a routine
 * that creates them one at a time. The level number is an index into both the enemy counts and the
 * damage values, so those lists run in parallel. Spawning goes by time alone and does not wait for
 * earlier enemies to fall.
 */
#include "levels/AutomateLevelManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "kit/FighterBrain.h"
#include "kit/MatchRecord.h"
#include "profile/GameConfiguration.h"

namespace {
void checkScene(const AutomateLevelManager& manager, iw::LoadContext& context) {
  context.requireCount("player_Spawn_Points", manager.player_Spawn_Points.size(), 1, "where the player starts");
  context.requireCount("types_OF_NPC", manager.types_OF_NPC.size(), 1, "the enemy templates");
  context.requireCount("npc_Spawn_Points", manager.npc_Spawn_Points.size(), 1, "where enemies come in");
  context.requireCount("total_Enemies_Per_Level", manager.total_Enemies_Per_Level.size(), 1,
                       GameConfiguration::PerLevelEntry());
  // Tied to the number of levels, so that an index valid for the enemy counts is valid for the
  // damage too.
  context.requireCount("damageToPlayer", manager.damageToPlayer.size(), manager.total_Enemies_Per_Level.size(),
                       "one damage per level");
}

// Gives null for a negative or too large index, so callers can treat a level without an entry as a
// case of its own. The pointer leads into the list and holds only while the list is not resized.
template <class T>
const T* at(const std::vector<T>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? &list[index] : nullptr;
}
}  // namespace

void AutomateLevelManager::reflect(iw::FieldList<AutomateLevelManager>& f) {
  f.field("fps_Player", &AutomateLevelManager::fps_Player, iw::kFieldRequired)
      .field("playerCameraSmoothMouseLook", &AutomateLevelManager::playerCameraSmoothMouseLook)
      .field("player_Spawn_Points", &AutomateLevelManager::player_Spawn_Points, iw::kFieldRequired)
      .field("types_OF_NPC", &AutomateLevelManager::types_OF_NPC, iw::kFieldRequired)
      .field("npc_Spawn_Points", &AutomateLevelManager::npc_Spawn_Points, iw::kFieldRequired)
      .field("total_Enemies_Per_Level", &AutomateLevelManager::total_Enemies_Per_Level, iw::kCounts, iw::kFieldRequired)
      .field("damageToPlayer", &AutomateLevelManager::damageToPlayer, iw::kFieldRequired)
      .field("gernadeWeaaponBehaviour", &AutomateLevelManager::gernadeWeaaponBehaviour)
      .field("gernadeLeftText", &AutomateLevelManager::gernadeLeftText)
      .field("levelNumber", &AutomateLevelManager::levelNumber)
      .field("time_BTW_NPC_Spawns", &AutomateLevelManager::time_BTW_NPC_Spawns, iw::kSeconds)
      .field("time_Before_Start_Spawning", &AutomateLevelManager::time_Before_Start_Spawning, iw::kSeconds)
      .field("isTestLevel", &AutomateLevelManager::isTestLevel)
      .check(checkScene);
}

void AutomateLevelManager::start() {
  totalGernades = GameConfiguration::GetIntegerKeyValue(GameConfiguration::KEY_GRENADE, 0);
  if (gernadeWeaaponBehaviour) gernadeWeaaponBehaviour->ammo = totalGernades;
  completeFlag = true;
  if (const int* count = at(total_Enemies_Per_Level, levelNumber)) remainingEnemies = *count;
  if (iw::kit::MatchRecord::of(engine()).infiniteRun() == false) levelNumber = GameConfiguration::GetLevelNum();
  if (!player_Spawn_Points.empty() && fps_Player) {
    int a = engine().random().range(0, static_cast<int>(player_Spawn_Points.size()));
    if (player_Spawn_Points[a]) {
      // Local positions are copied, so the player lands on the point only if the parents of both
      // share the same space.
      fps_Player->transform().setLocalPosition(player_Spawn_Points[a]->transform().localPosition());
    }
  }
  const iw::Handle<iw::GameObject>* facing = at(player_Spawn_Points, levelNumber);
  if (playerCameraSmoothMouseLook && facing && *facing) playerCameraSmoothMouseLook->faceAlong(**facing);
  levelNumber = GameConfiguration::GetLevelNum();
  // The waits are copied before the routine starts, so later changes to the public fields do not
  // alter a run in progress.
  betweenSpawns_ = time_BTW_NPC_Spawns;
  beforeSpawning_ = time_Before_Start_Spawning;
  startRoutine(SpawnEnemies());
}

iw::Routine AutomateLevelManager::SpawnEnemies() {
  co_await iw::seconds(beforeSpawning_);
  // Looked up after the first wait, by which time start() has set the final level number. Both
  // pointers are kept across the waits below, so neither list may be resized while enemies are
  // still coming.
  const int* count = at(total_Enemies_Per_Level, levelNumber);
  const float* damage = at(damageToPlayer, levelNumber);
  if (!count) iw::logError("AutomateLevelManager: no enemies given for level " + std::to_string(levelNumber));
  // With three enemies, a first wait of 1 s and 2 s between spawns, they appear at about 1, 3 and
  // 5 s. A missing count ends the loop before it is dereferenced.
  for (int i = 0; count && i < *count && !types_OF_NPC.empty() && !npc_Spawn_Points.empty(); ++i) {
    const auto& kind = types_OF_NPC[engine().random().range(0, static_cast<int>(types_OF_NPC.size()))];
    const auto& point = npc_Spawn_Points[engine().random().range(0, static_cast<int>(npc_Spawn_Points.size()))];
    // An empty handle uses up its turn and its wait, so the level then gets fewer enemies than its
    // count.
    if (kind && point) {
      iw::GameObject& enemy = engine().instantiate(*kind, point->transform().position(), iw::Quaternion{1, 0, 0, 0});
      if (auto* brain = enemy.getComponent<iw::kit::FighterBrain>()) {
        brain->order = iw::kit::FighterOrder::Hunt;
        brain->huntTarget = fps_Player;
        // Without an entry for the level, the enemy keeps the damage its template came with.
        if (damage) brain->attackDamage = *damage;
      }
    }
    // The wait follows the last enemy as well, so the closing log line comes one interval after
    // it.
    co_await iw::seconds(betweenSpawns_);
  }
  iw::logInfo("End Of Coroutine");
}
