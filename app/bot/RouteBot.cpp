#include "app/bot/RouteBot.h"

#include "app/bot/PlayerBot.h"
#include "app/bot/SceneNames.h"
#include "app/session/MatchSheet.h"
#include "engine/core/Engine.h"
#include "engine/world/Camera.h"

namespace iw::app {
namespace {

constexpr double kReadingTime = 1.0;  // seconds of real time the bot looks at a panel before pressing
constexpr float kEyeHeight = 1.6f;    // the bot walks at a marker as at something at eye height

// The level framework's screen, by object path.
constexpr std::string_view kLevelComplete = "UI/LevelCompletePanel", kLevelFailed = "UI/LevelFailedPanel",
                           kLevelPause = "UI/PausePanel", kLevelObjective = "UI/ObjectivePanel",
                           kLevelControls = "UI/PlayerControls";
// The story's result panels.
constexpr std::string_view kStoryComplete = "Canvas/CompletePanel", kStoryFailed = "Canvas/FailPanel";

}  // namespace

RouteBot::RouteBot(PlayerBot& bot) : bot_(bot), engine_(bot.engine_) {}

bool RouteBot::sceneLoaded(const SceneInfo& scene) {
  started_ = false;
  kind_ = Kind::None;
  if (scene.name == SceneNames::kStory) kind_ = Kind::Story;
  if (scene.name == SceneNames::kLevelFramework) kind_ = Kind::Level;
  return kind_ != Kind::None;
}

bool RouteBot::playLevel() {
  if (kind_ != Kind::Level) return false;
  GameObject* complete = bot_.shownPanel(kLevelComplete);
  if (GameObject* result = complete ? complete : bot_.shownPanel(kLevelFailed)) {
    if (bot_.waited(result, kReadingTime)) reportLevelResult(complete != nullptr);
    return true;
  }
  if (GameObject* pause = bot_.shownPanel(kLevelPause)) {
    if (bot_.waited(pause, kReadingTime)) bot_.pressIn(pause, "Resume");
    return true;
  }
  if (GameObject* objective = bot_.shownPanel(kLevelObjective)) {
    if (bot_.waited(objective, kReadingTime)) started_ = bot_.pressIn(objective, "OK");
    return true;
  }
  // No controls on screen (the cut scene): nothing to work yet.
  if (!started_ || !bot_.shownPanel(kLevelControls)) return true;
  bot_.usePickupsAndMedikits();
  if (!bot_.tendTheGun()) bot_.fight();
  return true;
}

bool RouteBot::walkOn(const Camera& camera) {
  if (kind_ == Kind::None || !bot_.marker()) return false;
  bot_.walkTo(camera, bot_.marker()->position + Vector3{0.0f, kEyeHeight, 0.0f}, 0.0f);
  return true;
}

bool RouteBot::reportStoryResult(bool won) {
  if (kind_ != Kind::Story) return false;
  MatchSheet sheet = MatchSheet::ofStory(engine_, won);
  // Next leads nowhere from a story; the bot plays it again.
  finish(sheet, bot_.shownPanel(won ? kStoryComplete : kStoryFailed), "Restart");
  return true;
}

void RouteBot::reportLevelResult(bool won) {
  MatchSheet sheet = MatchSheet::ofLevel(engine_, won);
  finish(sheet, bot_.shownPanel(won ? kLevelComplete : kLevelFailed), won ? "Next" : "Replay");
}

void RouteBot::finish(MatchSheet& sheet, GameObject* panel, const char* wayOn) {
  ++bot_.played_;
  // After the last match the bot goes home, as a player would.
  const bool last = bot_.played_ >= bot_.options_.matches;
  const bool left = bot_.pressIn(panel, last ? "Home" : wayOn);
  bot_.recordResult(sheet);
  // The session ends as the menu opens again.
  if (last && !left) engine_.quit();
}

}  // namespace iw::app
