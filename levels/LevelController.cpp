/*
 * Keeps the running state of one level: enemies left, time left and whether it is won. Init takes
 * the enemy count from the list and must run before UpdateEnemyCount, or the count starts at 0 and
 * the first death already triggers the ending. Each death goes to GameController's tally and to
 * UIController's counter, and the last one does what levelType asks for. The time limit runs
 * separately, one call of UpdateTimeForThisLevel per step, and stops once GameController has set
 * isLevelCompleted.
 */
#include "levels/LevelController.h"

#include <cmath>

#include "engine/core/ClassState.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"
#include "levels/GameController.h"
#include "levels/UIController.h"

thread_local iw::Handle<LevelController> LevelController::instance;

namespace {
const bool kReset = iw::registerClassStateReset([] { LevelController::instance = {}; });

// Below this many seconds the time limit is out.
constexpr float kTimeOut = 0.5f;

void checkScene(const LevelController& level, iw::LoadContext& context) {
  // Each reference is demanded only of the levels that use it, which is why reflect does not mark
  // these three as required.
  if (level.levelType == LevelType::WaveMode && !level.WaveManagerObj) {
    context.fieldError("WaveManagerObj", "a level played in waves needs the kit's wave manager object");
  }
  if (level.levelType == LevelType::DestinationMode && !level.DestinationPoint) {
    context.fieldError("DestinationPoint", "a destination level needs its destination");
  }
  if (level.hasCutScene && !level.cutSceneObj) context.fieldError("cutSceneObj", "the level opens with a cut scene");
}
}  // namespace

void LevelController::reflect(iw::FieldList<LevelController>& f) {
  f.field("levelType", &LevelController::levelType)
      .field("InitialPlayerPos", &LevelController::InitialPlayerPos, iw::kFieldRequired)
      .field("LevelObjectiveString", &LevelController::LevelObjectiveString)
      .field("enemies", &LevelController::enemies)
      .field("levelCompletionReward", &LevelController::levelCompletionReward)
      .field("timeForTHisLevel", &LevelController::timeForTHisLevel, iw::kSeconds)
      .field("WaveManagerObj", &LevelController::WaveManagerObj)
      .field("DestinationPoint", &LevelController::DestinationPoint)
      .field("hasCutScene", &LevelController::hasCutScene)
      .field("cutSceneObj", &LevelController::cutSceneObj)
      .method("UpdateTimeForThisLevel", &LevelController::UpdateTimeForThisLevel)
      .check(checkScene);
}

void LevelController::awake() { instance = iw::Handle<LevelController>(this); }

void LevelController::onDestroy() {
  // A level that woke later may own the handle by now, so only the current owner clears it.
  if (instance.get() == this) instance = {};
}

void LevelController::Init() {
  // The size includes empty entries, so each entry must stand for an enemy whose death will be
  // reported; otherwise the count does not reach 0.
  totalNumOfEnemies = static_cast<int>(enemies.size());
  GameController* game = GameController::instance.get();
  if (game && game->PlayerCharacter && InitialPlayerPos) {
    iw::Transform& player = game->PlayerCharacter->transform();
    player.setPosition(InitialPlayerPos->transform().position());
    player.setRotation(InitialPlayerPos->transform().localRotation());
  }
  if (UIController* ui = UIController::instance.get()) {
    // The enemy list does not end a wave level, so the counter is hidden there.
    ui->SHowEnemyCountObj(levelType != LevelType::WaveMode);
    ui->EnemyCountUpdate(totalNumOfEnemies);
  }
}

void LevelController::UpdateEnemyCount() {
  GameController* game = GameController::instance.get();
  // The kill is tallied before the switch below, so the last enemy is part of the reward that
  // SetLevelComplete works out.
  if (game) game->enemyKilled += 1;
  totalNumOfEnemies -= 1;
  if (UIController* ui = UIController::instance.get()) ui->EnemyCountUpdate(totalNumOfEnemies);
  // Deaths beyond the count take it below zero and reach the switch again. SetLevelComplete
  // ignores the repeat, and the destination is merely asked to show once more.
  if (totalNumOfEnemies > 0) return;
  switch (levelType) {
    case LevelType::DestinationMode:
      iw::show(DestinationPoint, true);
      break;
    case LevelType::SimpleMode:
      iw::logInfo("Level Complete");
      if (game) game->SetLevelComplete();
      break;
    case LevelType::WaveMode:
      break;  // the kit's wave manager ends the level
  }
}

void LevelController::UpdateTimeForThisLevel() {
  // A level already won keeps its time.
  if (isLevelCompleted) return;
  // With a step of 0.02 s and 0.51 s left, this call lowers the time to 0.49 and the next one goes
  // to the failed panel.
  if (timeForTHisLevel > kTimeOut) {
    timeForTHisLevel -= engine().time().fixedDeltaTime;
    UIController* ui = UIController::instance.get();
    // For 125 s left, floor(125 / 60) gives 2 minutes and fmod(125, 60) gives 5 seconds.
    double minutes = std::floor(timeForTHisLevel / 60.0);
    double seconds = std::fmod(timeForTHisLevel, 60.0);
    // Each part shown rounded to a whole number; the text is rebuilt only when one of them changes.
    long shownMinutes = std::lround(minutes), shownSeconds = std::lround(seconds);
    // The stored values start at -1, which a positive time cannot produce, so the first step with
    // a timer text writes it. They change only together with the text and so describe what is on
    // screen.
    if (ui && ui->timeTxt && (shownMinutes != shownMinutes_ || shownSeconds != shownSeconds_)) {
      shownMinutes_ = shownMinutes;
      shownSeconds_ = shownSeconds;
      ui->timeTxt->text = iw::text::twoDigits(minutes) + ":" + iw::text::twoDigits(seconds);
    }
    return;
  }
  if (GameController* game = GameController::instance.get()) game->ShowLevelFailedPanel();
}
