/*
 * Runs the story route as a chain of checkpoints, each fought in waves. EnemiesCoroutine starts a
 * checkpoint's spawning, and from then on deaths drive it: enemyLeftRegistry counts each one, and
 * Check_If_Enemy_Killed either spawns the next wave or moves `checkPointIndex` on. After a
 * checkpoint is cleared, ActiveNextMileStone has to run before EnemiesCoroutine is called again,
 * because it sets `waveCounter` back to 0. The timer in update can fail the match, and
 * GameFailrComplete fills in the statistics and credits the payout.
 */
#include "match/StroyModeManager.h"

#include <fmt/format.h>

#include "engine/core/ClassState.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SingleInstance.h"
#include "engine/core/TextFormat.h"
#include "kit/FighterBrain.h"
#include "kit/MatchBalance.h"
#include "match/EnemyCounter.h"
#include "match/GameStat.h"
#include "profile/GameConfiguration.h"
#include "startup/OrbelSoundManager.h"

using iw::kit::MatchBalance;

thread_local iw::Handle<StroyModeManager> StroyModeManager::instance;

namespace {
const bool kReset = iw::registerClassStateReset([] { StroyModeManager::instance = {}; });

constexpr int kCashPerCoinPack = 50;  // shown in the statistics; coin packs are not paid here

void write(const iw::Handle<iw::Text>& text, const std::string& value) {
  if (text) text->text = value;
}

// Every checkpoint can play its waves: enough spawn points for its enemies, one object per wave,
// waves that add up to its enemies and a start point.
void checkScene(const StroyModeManager& manager, iw::LoadContext& context) {
  context.requireCount("storyCheckPoints", manager.storyCheckPoints.size(), 1, "the route's checkpoints");
  context.requireCount("typesOfNPC", manager.typesOfNPC.size(), 1, "the enemy templates");
  for (std::size_t i = 0; i < manager.storyCheckPoints.size(); ++i) {
    const StroyModeManager::StroyLogic& c = manager.storyCheckPoints[i];
    const std::string at = fmt::format("storyCheckPoints[{}].", i);
    // Check_If_Enemy_Killed clears a checkpoint only when the wave count and the kill count both
    // match. Three waves of 4 need a total of 12; with 13 the twelfth death would not clear it and
    // the route would stop there.
    if (c.enemiesPerWave * c.numberOfWaves != c.totalEnemies) {
      context.fieldError(at + "totalEnemies",
                         fmt::format("{} waves of {} make {}, not {}", c.numberOfWaves, c.enemiesPerWave,
                                     c.enemiesPerWave * c.numberOfWaves, c.totalEnemies));
    }
    // `enemies_SP_Index` runs on through all waves of a checkpoint, hence one point per enemy and
    // not per wave. The max keeps a negative count from turning into a huge unsigned size.
    context.requireCount(at + "enemiesSpwanPoints", c.enemiesSpwanPoints.size(),
                         static_cast<std::size_t>(std::max(0, c.totalEnemies)), "one spawn point per enemy");
    context.requireCount(at + "objectToActive", c.objectToActive.size(),
                         static_cast<std::size_t>(std::max(0, c.numberOfWaves)), "one object per wave");
  }
}

// An index outside the list is ignored. Callers pass `waveCounter - 1`, which is -1 while no wave
// has been spawned.
void hideElement(const std::vector<iw::Handle<iw::GameObject>>& objects, int index) {
  if (index >= 0 && index < static_cast<int>(objects.size())) iw::show(objects[index], false);
}
}  // namespace

void StroyModeManager::StroyLogic::reflect(iw::FieldList<StroyLogic>& f) {
  f.field("checkPointName", &StroyLogic::checkPointName)
      .field("checkPoint", &StroyLogic::checkPoint, iw::kFieldRequired)
      .field("totalEnemies", &StroyLogic::totalEnemies, iw::kCounts)
      .field("playerSpwanPoints", &StroyLogic::playerSpwanPoints, iw::kFieldRequired)
      .field("numberOfWaves", &StroyLogic::numberOfWaves, iw::kCounts)
      .field("enemiesPerWave", &StroyLogic::enemiesPerWave)
      .field("enemiesSpwanPoints", &StroyLogic::enemiesSpwanPoints, iw::kFieldRequired)
      .field("objectToActive", &StroyLogic::objectToActive, iw::kFieldRequired);
}

void StroyModeManager::reflect(iw::FieldList<StroyModeManager>& f) {
  f.field("storyCheckPoints", &StroyModeManager::storyCheckPoints, iw::kFieldRequired)
      .field("finalCheckPoint", &StroyModeManager::finalCheckPoint, iw::kFieldRequired)
      .field("useTime", &StroyModeManager::useTime)
      .field("gameplayTimeText", &StroyModeManager::gameplayTimeText, iw::kFieldRequired)
      .field("min", &StroyModeManager::min)
      .field("sec", &StroyModeManager::sec)
      .field("totalEnemiesInMileStone", &StroyModeManager::totalEnemiesInMileStone, iw::kCounts)
      .field("flag", &StroyModeManager::flag, iw::kFieldRequired)
      .field("fps_Player", &StroyModeManager::fps_Player, iw::kFieldRequired)
      .field("playerCameraSmoothMouseLook", &StroyModeManager::playerCameraSmoothMouseLook, iw::kFieldRequired)
      .field("environment", &StroyModeManager::environment, iw::kFieldRequired)
      .field("typesOfNPC", &StroyModeManager::typesOfNPC, iw::kFieldRequired)
      .field("TotalCash", &StroyModeManager::TotalCash, iw::kFieldRequired)
      .field("HeadShot", &StroyModeManager::HeadShot, iw::kFieldRequired)
      .field("Timeremain", &StroyModeManager::Timeremain, iw::kFieldRequired)
      .field("totalEnemykilled", &StroyModeManager::totalEnemykilled, iw::kFieldRequired)
      .field("NoofCollectcoinpack", &StroyModeManager::NoofCollectcoinpack, iw::kFieldRequired)
      .field("Coincollected", &StroyModeManager::Coincollected, iw::kFieldRequired)
      .field("Coinheadshot", &StroyModeManager::Coinheadshot, iw::kFieldRequired)
      .field("Cointime", &StroyModeManager::Cointime, iw::kFieldRequired)
      .field("Coinenemykilled", &StroyModeManager::Coinenemykilled, iw::kFieldRequired)
      .field("CoinsCollected", &StroyModeManager::CoinsCollected)
      .method("TimeCounterStart", &StroyModeManager::TimeCounterStart)
      .method("GameFailrComplete", &StroyModeManager::GameFailrComplete)
      .check(checkScene);
}

// --- Set-up --------------------------------------------------------------------------------------

void StroyModeManager::awake() {
  Singleton();
  // An object that did not become the single instance leaves the music alone.
  if (instance.get() != this) return;
  if (auto sound = OrbelSoundManager::Instance()) sound->StopBgMusic();
}

void StroyModeManager::Singleton() { iw::claimSingleInstance(instance, *this); }

void StroyModeManager::onDestroy() {
  // Only the holder clears the handle, so destroying a duplicate does not cut off the live
  // manager.
  if (instance.get() == this) instance = {};
}

void StroyModeManager::start() {
  Initialization();
  PlayerInitialization(0);
}

void StroyModeManager::Initialization() {
  iw::show(environment, true);
  // Adds to whatever value the scene loaded into the field: from 0, checkpoints of 6 and 9 enemies
  // give 15. SetGameCompleteTexts bases the kill reward on this route total.
  for (const StroyLogic& c : storyCheckPoints) totalEnemiesInMileStone += c.totalEnemies;
}

void StroyModeManager::PlayerInitialization(int index) {
  // Must come before the clamp: with no checkpoints its upper bound would be -1, below the lower
  // bound 0, which std::clamp does not allow.
  if (storyCheckPoints.empty()) return;
  // Once the route is done the index stands past its end; the player comes back at its last start.
  index = std::clamp(index, 0, static_cast<int>(storyCheckPoints.size()) - 1);
  iw::GameObject* spawn = storyCheckPoints[index].playerSpwanPoints.get();
  if (!spawn || !fps_Player) return;
  // From here on the spawn point is a root object and no longer moves with its former parent.
  spawn->transform().setParent(nullptr);
  fps_Player->transform().setPosition(spawn->transform().position());
  if (playerCameraSmoothMouseLook) playerCameraSmoothMouseLook->faceAlong(*spawn);
}

// Null means the route is done, as the index then equals the number of checkpoints. The pointer
// refers into `storyCheckPoints`, so it must not be kept across a change to that list.
StroyModeManager::StroyLogic* StroyModeManager::current() {
  if (checkPointIndex < 0 || checkPointIndex >= static_cast<int>(storyCheckPoints.size())) return nullptr;
  return &storyCheckPoints[checkPointIndex];
}

// --- Waves ---------------------------------------------------------------------------------------

void StroyModeManager::EnemiesCoroutine() {
  StroyLogic* c = current();
  // Once all of the checkpoint's enemies have been spawned, further calls do nothing; the count
  // returns to 0 when the checkpoint is cleared.
  if (!c || totalEnemies_Spawned >= c->totalEnemies) return;
  if (waveCounter == 0) engine().note("checkpoint", iw::text::decimal(checkPointIndex + 1));
  startRoutine(SpawnEnemies());
}

// Makes a whole wave in one go: the only wait comes after the loop and after `waveCounter` has
// been raised.
iw::Routine StroyModeManager::SpawnEnemies() {
  StroyLogic* c = current();
  if (!c || typesOfNPC.empty()) co_return;
  for (int i = 0; i < c->enemiesPerWave; ++i) {
    int type = engine().random().range(0, static_cast<int>(typesOfNPC.size()));
    if (enemies_SP_Index >= static_cast<int>(c->enemiesSpwanPoints.size()) ||
        !c->enemiesSpwanPoints[enemies_SP_Index] || !typesOfNPC[type]) {
      iw::logError(fmt::format("StroyModeManager: checkpoint {} has no spawn point {} or enemy template {}",
                               checkPointIndex, enemies_SP_Index, type));
      break;
    }
    iw::Vector3 at = c->enemiesSpwanPoints[enemies_SP_Index]->transform().position();
    iw::GameObject& enemy = engine().instantiate(*typesOfNPC[type], at, iw::Quaternion{1, 0, 0, 0});
    if (auto* brain = enemy.getComponent<iw::kit::FighterBrain>()) {
      // Orders rotate in threes: the first fighter hunts the player, the second stands watch and
      // the third keeps its template's order. The counter carries over between waves, so after a
      // wave of 4 that began at 0 the next begins at 1. An enemy without a brain does not advance
      // it.
      if (tempCounter == 0) {
        brain->order = iw::kit::FighterOrder::Hunt;
        brain->huntTarget = fps_Player;
      } else if (tempCounter == 1) {
        brain->order = iw::kit::FighterOrder::StandWatch;
      }
      tempCounter = (tempCounter + 1) % 3;
    }
    enemies_SP_Index += 1;
    totalEnemies_Spawned += 1;
  }
  // Counts waves spawned, not waves cleared, so `waveCounter - 1` is the index of the wave being
  // fought.
  waveCounter += 1;
  co_await iw::seconds(1.0);
}

void StroyModeManager::enemyLeftRegistry() {
  // A death after the route's last checkpoint has nothing left to move on.
  if (!current()) return;
  // Despite its name this counts up: it holds the deaths at the current checkpoint. All the
  // counters must be raised before the check below, which compares them with the checkpoint's
  // totals.
  totalEnemies_To_Be_Killed += 1;
  enemyKill += 1;
  enemies_Killed_In_Wave += 1;
  Check_If_Enemy_Killed();
}

void StroyModeManager::Check_If_Enemy_Killed() {
  StroyLogic* c = current();
  if (!c) return;
  startRoutine(EnemyDownSoundCR());
  // Tested before the wave test because the last death of a checkpoint also completes its wave.
  // With 3 waves of 4, deaths 4 and 8 start a new wave and death 12 ends up here; in the other
  // order it would spawn a fourth wave.
  if (waveCounter == c->numberOfWaves && totalEnemies_To_Be_Killed == c->totalEnemies) {
    // `waveCounter` is left as it is, since ActiveNextMileStone still needs it to hide the last
    // wave's object.
    enemies_Killed_In_Wave = totalEnemies_Spawned = totalEnemies_To_Be_Killed = 0;
    checkPointIndex += 1;
    enemies_SP_Index = 0;
    // The index has already moved, so this is the checkpoint to come, or null after the last one.
    if (StroyLogic* next = current()) {
      if (flag && next->playerSpwanPoints) {
        engine().instantiate(*flag, next->playerSpwanPoints->transform().position(), iw::Quaternion{1, 0, 0, 0});
      }
    } else {
      iw::show(finalCheckPoint, true);
    }
    return;
  }
  if (enemies_Killed_In_Wave == c->enemiesPerWave) {
    iw::logInfo(fmt::format("Check point : {} Wave Counter : {}", checkPointIndex, waveCounter));
    // Has to precede SpawnEnemies, which raises `waveCounter`. After the second wave it is 2, so
    // element 1 is hidden.
    hideElement(c->objectToActive, waveCounter - 1);
    enemies_Killed_In_Wave = 0;
    startRoutine(SpawnEnemies());
  }
}

iw::Routine StroyModeManager::EnemyDownSoundCR() {
  // Each death starts its own routine, so two quick kills give two lines, each 2 s after its kill.
  co_await iw::seconds(2.0);
  OrbelSoundManager::Play("iSR-Enemy_Down");
}

void StroyModeManager::ActiveNextMileStone() {
  if (StroyLogic* c = current()) iw::show(c->checkPoint, true);
  // The index already points at the new checkpoint, so the cleared one is just before it; at the
  // start of the route this is -1 and nothing is hidden.
  int cleared = checkPointIndex - 1;
  if (cleared >= 0 && cleared < static_cast<int>(storyCheckPoints.size())) {
    hideElement(storyCheckPoints[cleared].objectToActive, waveCounter - 1);
  }
  // Reset only after the hide above has used it. Without it the next checkpoint would start
  // counting at the old wave number and miss its `numberOfWaves` match.
  waveCounter = 0;
}

// --- The end -------------------------------------------------------------------------------------

void StroyModeManager::CheckStats() { GameFailrComplete(); }

void StroyModeManager::GameFailrComplete() {
  // Each call credits a payout again, so callers must get here once per match, whether directly or
  // through CheckStats.
  lastPayout_ = SetGameCompleteTexts();
  GameConfiguration::AddIntegerKeyValue(GameConfiguration::CashKey, lastPayout_);
}

int StroyModeManager::SetGameCompleteTexts() {
  EnemyCounter* counter = EnemyCounter::instance.get();
  if (!counter) {
    iw::logError("StroyModeManager: the payout needs the EnemyCounter of the match object");
    // Without the counter the payout is 0 and the statistics texts keep their earlier content.
    return 0;
  }
  int hs = counter->HeadSHotCOunter;
  write(HeadShot, "x" + iw::text::decimal(hs));
  // Widened before multiplying, so a large count cannot overflow int in the text.
  write(Coinheadshot, iw::text::decimal(static_cast<long long>(hs) * MatchBalance::kCashPerHeadShot));
  write(Coincollected, iw::text::decimal(static_cast<long long>(CoinsCollected) * kCashPerCoinPack));
  write(NoofCollectcoinpack, "x" + iw::text::decimal(CoinsCollected));
  write(totalEnemykilled, "x" + iw::text::decimal(totalEnemiesInMileStone));
  write(Coinenemykilled,
        iw::text::decimal(static_cast<long long>(totalEnemiesInMileStone) * MatchBalance::kCashPerKill));
  // The fraction is dropped so that the shown time and the reward agree: 8 min and 40.9 s left
  // give 40 here and 520 s below.
  secd = static_cast<int>(sec);
  write(Timeremain, iw::text::decimal(static_cast<int>(min)) + ":" + iw::text::decimal(secd));
  float t = min * 60.0f + static_cast<float>(secd);
  write(Cointime, iw::text::shortFloat(t));
  // One cash per whole second left, plus the kill reward. This is the amount returned; head shots
  // and coin packs enter only the total written below.
  int base = static_cast<int>(t) + MatchBalance::kCashPerKill * totalEnemiesInMileStone;
  write(TotalCash, iw::text::decimal(base + MatchBalance::kCashPerHeadShot * hs + kCashPerCoinPack * CoinsCollected));
  return base;
}

// --- Timer ---------------------------------------------------------------------------------------

void StroyModeManager::update() {
  if (!useTime) return;
  if (!timer_.advance(min, sec, secd, engine().time().deltaTime, gameplayTimeText.get())) return;
  // Cleared first, so later frames return at the top and the time failure is reported once.
  useTime = false;
  if (GameStat* stat = GameStat::instance.get()) stat->FailFun("time");
}
