#include "app/RouteBot.h"

#include <limits>
#include <ostream>
#include <span>
#include <string_view>

#include "app/PlayerBot.h"
#include "app/TranscriptWriter.h"
#include "combat/PickupCoins.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "kit/PlayerCharacter.h"
#include "levels/GameController.h"
#include "levels/StroyModeManager.h"
#include "levels/UIController.h"
#include "match/EnemyCounter.h"
#include "match/GameStat.h"
#include "profile/GameConfiguration.h"

namespace iw::app {
namespace {

constexpr double kReadingTime = 1.0;  // seconds of real time the bot looks at a panel before pressing
constexpr float kEyeHeight = 1.6f;    // the bot walks at a marker as at something at eye height

bool shown(const Handle<GameObject>& object) { return object && object->activeInHierarchy(); }

}  // namespace

RouteBot::RouteBot(PlayerBot& bot) : bot_(bot), engine_(bot.engine_) {}

bool RouteBot::sceneLoaded() {
  started_ = false;
  kind_ = Kind::None;
  // A story shows its first checkpoint (the menu's story button chose the mode); a level comes with
  // the level framework's screen.
  if (GameStat::instance && engine_.findWithTag("CheckPoint")) {
    kind_ = Kind::Story;
  } else if (UIController::instance) {
    kind_ = Kind::Level;
  }
  return kind_ != Kind::None;
}

bool RouteBot::playLevel() {
  UIController* ui = UIController::instance.get();
  if (kind_ != Kind::Level || !ui) return false;
  if (shown(ui->LevelCompletePanel) || shown(ui->LevelFailedPanel)) {
    bool won = shown(ui->LevelCompletePanel);
    if (bot_.waited(won ? ui->LevelCompletePanel.get() : ui->LevelFailedPanel.get(), kReadingTime)) {
      reportLevelResult(won);
    }
    return true;
  }
  if (shown(ui->PausePanel)) {
    if (bot_.waited(ui->PausePanel.get(), kReadingTime)) bot_.pressIn(ui->PausePanel.get(), "Resume");
    return true;
  }
  if (shown(ui->ObjectivePanel)) {
    if (bot_.waited(ui->ObjectivePanel.get(), kReadingTime)) started_ = bot_.pressIn(ui->ObjectivePanel.get(), "OK");
    return true;
  }
  // No controls on screen (the cut scene): nothing to work yet.
  if (!started_ || !shown(ui->playerControlsObj)) return true;
  bot_.usePickupsAndMedikits();
  bot_.fight();
  return true;
}

GameObject* RouteBot::nearestMarker(Vector3 from) const {
  static constexpr std::string_view kStoryMarkers[] = {"Flag", "CheckPoint", "FinalCheckPoint"};
  static constexpr std::string_view kLevelMarkers[] = {"FinalDestination"};
  std::span<const std::string_view> tags;
  if (kind_ == Kind::Story) tags = kStoryMarkers;
  if (kind_ == Kind::Level) tags = kLevelMarkers;
  GameObject* best = nullptr;
  float bestDistance = std::numeric_limits<float>::infinity();
  for (std::string_view tag : tags) {
    for (GameObject* marker : engine_.findAllWithTag(tag)) {
      float distance = glm::length(marker->transform().position() - from);
      if (distance < bestDistance) {
        bestDistance = distance;
        best = marker;
      }
    }
  }
  return best;
}

bool RouteBot::walkOn(const kit::PlayerCharacter& player, const Camera& camera) {
  GameObject* marker = nearestMarker(player.transform().position());
  if (!marker) return false;
  bot_.walkTo(player, camera, marker->transform().position() + Vector3{0.0f, kEyeHeight, 0.0f}, 0.0f);
  return true;
}

bool RouteBot::reportStoryResult(bool won) {
  if (kind_ != Kind::Story) return false;
  GameStat& stat = *GameStat::instance;
  const EnemyCounter* counter = EnemyCounter::instance.get();
  // The payout as the story's end paid it (the statistics panel is still counting it up when the
  // panel comes).
  const StroyModeManager* story = StroyModeManager::instance.get();
  int payout = won && story ? story->lastPayout() : 0;
  std::string reason = stat.FailDueTo.empty() ? "-" : stat.FailDueTo;
  // Next leads nowhere from a story; the bot plays it again.
  finish(won ? "complete" : "failed", reason, counter ? counter->HeadSHotCOunter : 0, payout, -1,
         won ? stat.CompletePanel.get() : stat.FailPanel.get(), "Restart");
  return true;
}

void RouteBot::reportLevelResult(bool won) {
  const GameController* game = GameController::instance.get();
  UIController& ui = *UIController::instance;
  int level = game ? game->currentLevel : 0;
  // After a win the controller holds the stored 1-based choice; before, the index.
  if (won) level -= 1;
  finish(won ? "complete" : "failed", "-", game ? game->headshotCount : 0, won && game ? game->reward : 0, level,
         won ? ui.LevelCompletePanel.get() : ui.LevelFailedPanel.get(), won ? "Next" : "Replay");
}

void RouteBot::finish(const char* outcome, const std::string& reason, int headShots, int payout, int level,
                      GameObject* panel, const char* wayOn) {
  ++bot_.played_;
  MatchSheet sheet;
  sheet.mode = kind_ == Kind::Story ? "story" : "level";
  if (level >= 0) sheet.level = level;
  sheet.outcome = outcome;
  sheet.reason = reason;
  sheet.kills = MatchSheet::playerKills(engine_);
  sheet.headShots = headShots;
  sheet.payout = payout;
  sheet.coins = PickupCoins::cashPaidThisMatch();
  // After the last match the bot goes home, as a player would.
  const bool last = bot_.played_ >= bot_.options_.matches;
  const bool left = bot_.pressIn(panel, last ? "Home" : wayOn);
  bot_.recordResult(sheet);
  // The session ends as the menu opens again.
  if (last && !left) engine_.quit();
}

}  // namespace iw::app
