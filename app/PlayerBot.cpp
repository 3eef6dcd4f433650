#include "app/PlayerBot.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <vector>

#include "app/TranscriptWriter.h"
#include "combat/CustomCharacterController.h"
#include "combat/PickupCoins.h"
#include "combat/SmoothMouseLook.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/TextFormat.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Button.h"
#include "kit/FighterRegistry.h"
#include "kit/PlayerCharacter.h"
#include "kit/TouchControls.h"
#include "match/EnemyCounter.h"
#include "match/GameStat.h"
#include "match/MyNPCWaveManager.h"
#include "match/OnObjectives.h"
#include "match/versusScreenScript.h"
#include "profile/GameConfiguration.h"
#include "startup/GameScenes.h"

namespace iw::app {
namespace {

constexpr double kReadingTime = 1.0;
constexpr double kGiveUpAfter = 20.0 * 60.0;  // seconds of real time a match may take at most       // seconds of real
                                              // time the bot looks at a panel before pressing
constexpr float kDragShare = 0.18f;           // share of the aiming error dragged away each frame
constexpr float kAimTolerance = 2.5f;         // degrees off the target at which the bot pulls the trigger
constexpr float kCloseEnough = 12.0f;         // units: nearer than this the bot stands and shoots
constexpr float kChestHeight = 1.2f;          // where on a fighter the bot aims from afar
constexpr float kHeadHeight = 1.7f;           // and where when the fighter is near enough for a head shot
constexpr float kHeadShotRange = 14.0f;
constexpr double kRetargetInterval = 0.3;      // seconds of game time between target choices
constexpr double kReactionTime = 0.45;         // seconds of game time from a new target to the first shot
constexpr double kPauseAt = 20.0;              // seconds into a match when the bot takes its one pause
constexpr Vector2 kGrenadeRange{8.0f, 16.0f};  // units: how far off an enemy gets a grenade
constexpr double kGrenadeInterval = 4.0;       // seconds of game time between two grenades
constexpr double kWeaponSwitchAt = 30.0;       // and when it changes weapons from the panel
constexpr float kLowHealth = 0.5f;             // share of its hit points below which it uses a medikit
constexpr int kLongSession = 5;                // matches from which the bot also looks at settings and rating

bool shown(const Handle<GameObject>& object) { return object && object->activeInHierarchy(); }

float yawOf(Vector3 v) { return glm::degrees(std::atan2(v.x, v.z)); }
float pitchOf(Vector3 v) { return glm::degrees(std::atan2(v.y, std::sqrt(v.x * v.x + v.z * v.z))); }
float wrapDegrees(float a) {
  a = std::fmod(a + 180.0f, 360.0f);
  return (a < 0.0f ? a + 360.0f : a) - 180.0f;
}

}  // namespace

PlayerBot::PlayerBot(Engine& engine, BotOptions options)
    : engine_(engine),
      options_(std::move(options)),
      transcript_(TranscriptWriter::of(engine)),
      menu_(engine, options_.matches >= kLongSession) {
  engine_.addSceneLoadedListener([this](const SceneInfo& scene) { sceneLoaded(scene); });
}

void PlayerBot::sceneLoaded(const SceneInfo& scene) {
  screen_ = nullptr;
  inMatch_ = false;
  inMenu_ = scene.name == GameScenes::kMainMenuName;
  if (inMenu_) {
    if (played_ >= options_.matches && played_ > 0) {
      engine_.quit();
      return;
    }
    // The session's choice for the first match; then the mode stays and the screens choose the rest.
    MenuChoice choice{options_.mode, std::nullopt, std::nullopt};
    if (played_ == 0) choice = {options_.mode, options_.map, options_.level};
    menu_.arrive(choice);
    return;
  }
  if (!MyNPCWaveManager::instance && !route_.sceneLoaded()) return;
  inMatch_ = true;
  matchStarted_ = paused_ = pausedOnce_ = switchedWeapon_ = giftTaken_ = false;
  cashBefore_ = GameConfiguration::GetIntegerKeyValue(GameConfiguration::CashKey, 0);
  startTime_ = engine_.time().time;
  startRealTime_ = engine_.time().unscaledTime;
  player_ = Handle<kit::PlayerCharacter>(engine_.findFirstObjectOfType<kit::PlayerCharacter>());
  startWeapon_ = -1;
  target_.reset();
}

bool PlayerBot::waited(const void* screen, double realSeconds) {
  double now = engine_.time().unscaledTime;
  if (screen != screen_) {
    screen_ = screen;
    screenSince_ = now;
  }
  if (now - screenSince_ + 1e-9 < realSeconds) return false;
  screen_ = nullptr;
  return true;
}

bool PlayerBot::pressIn(GameObject* panel, const std::string& buttonName) {
  if (!panel) return false;
  for (Button* button : panel->getComponentsInChildren<Button>()) {
    if (button->gameObject().name() == buttonName && button->interactable) return button->press();
  }
  return false;
}

void PlayerBot::beforeFrame() {
  kit::TouchControls& touch = kit::TouchControls::of(engine_);
  touch.setMove({0.0f, 0.0f});
  touch.releaseButton("Fire");
  if (!menu_.onConnectivityAlert()) {
    giveUp("the connectivity check keeps failing");
    return;
  }
  if (menu_.connectivityAlertShown()) return;
  if (inMenu_ && played_ < options_.matches && !menu_.step()) {
    inMenu_ = false;
    engine_.quit();
    return;
  }
  if (!inMatch_ || (!GameStat::instance && route_.kind() != RouteBot::Kind::Level)) return;
  // A match lasts its timer and a few panels; one that has not ended long after is a bot stuck on
  // something it does not understand, and the session ends instead of running on for ever.
  if (engine_.time().unscaledTime - startRealTime_ > kGiveUpAfter) {
    giveUp(fmt::format("the match has not ended after {} minutes", text::fixed(kGiveUpAfter / 60.0, 0)));
    return;
  }
  if (startWeapon_ < 0) startWeapon_ = weaponInHand();
  if (route_.playLevel() || workPanels()) return;
  fight();
}

void PlayerBot::giveUp(const std::string& why) {
  transcript_.write("gave up", "bot gave up: " + why, {{"text", why}});
  gaveUp_ = true;
  inMatch_ = inMenu_ = false;
  engine_.quit();
}

bool PlayerBot::workPanels() {
  GameStat& stat = *GameStat::instance;
  if (shown(stat.CompletePanel) || shown(stat.FailPanel)) {
    if (waited(stat.CompletePanel.get(), kReadingTime)) reportResult(shown(stat.CompletePanel));
    return true;
  }
  if (shown(stat.RateUsPanel)) {
    if (waited(stat.RateUsPanel.get(), kReadingTime)) pressIn(stat.RateUsPanel.get(), "Star5");
    return true;
  }
  if (shown(stat.victoryPanel)) {
    if (waited(stat.victoryPanel.get(), kReadingTime)) pressIn(stat.victoryPanel.get(), "Continue");
    return true;
  }
  if (!matchStarted_) {
    // The objective panel counts once the countdown and the versus screen have gone.
    OnObjectives* objectives = OnObjectives::instance.get();
    if (shown(stat.countDownScreen) || engine_.findFirstObjectOfType<versusScreenScript>()) return true;
    if (objectives && shown(objectives->ObjectivePanel) && waited(objectives, kReadingTime)) {
      matchStarted_ = pressIn(objectives->ObjectivePanel.get(), "OK");
    }
    return true;
  }
  if (shown(stat.weaponGiftPanel) && !giftTaken_ && hasPressable(stat.weaponGiftPanel.get())) {
    // A gift box with a weapon on offer: the bot takes the first.
    if (waited(stat.weaponGiftPanel.get(), kReadingTime)) giftTaken_ = pressFirst(stat.weaponGiftPanel.get());
    return true;
  }
  if (shown(stat.weaponSelectionPanel)) {
    if (waited(stat.weaponSelectionPanel.get(), kReadingTime)) {
      // Another weapon it owns, else the panel closes again.
      if (!pressFirst(stat.weaponSelectionPanel.get(), currentWeaponButton())) pressNamed("WeaponsButton");
    }
    return true;
  }
  if (paused_) {
    if (waited(stat.PausePanel.get(), kReadingTime)) paused_ = !pressIn(stat.PausePanel.get(), "Resume");
    return true;
  }
  if (!pausedOnce_ && engine_.time().time - startTime_ >= kPauseAt && engine_.time().timeScale > 0.0f) {
    pausedOnce_ = true;
    if (auto* pauseButton = engine_.find("PauseButton")) {
      if (auto* button = pauseButton->getComponent<Button>()) paused_ = button->press();
    }
    return paused_;
  }
  if (!switchedWeapon_ && engine_.time().time - startTime_ >= kWeaponSwitchAt && engine_.time().timeScale > 0.0f) {
    switchedWeapon_ = true;
    return pressNamed("WeaponsButton");
  }
  usePickupsAndMedikits();
  return engine_.time().timeScale <= 0.0f;
}

void PlayerBot::usePickupsAndMedikits() {
  CustomCharacterController* controller = CustomCharacterController::instance.get();
  if (!controller) return;
  for (const auto& offer : {controller->pickupHealthBtn, controller->pickupGrenadeBtn, controller->pickUpWeaponBtn}) {
    if (offer && offer->gameObject().activeInHierarchy() && offer->interactable) offer->press();
  }
  const kit::PlayerCharacter* player = controller->fpSPlayer.get();
  bool low = player && !player->dead() && player->hitPoints < kLowHealth * player->maximumHitpoints;
  bool haveOne = controller->medicKitText && controller->medicKitText->text != "0";
  if (low && haveOne) pressNamed("MedicButton");
}

bool PlayerBot::pressNamed(const std::string& name) {
  GameObject* object = engine_.find(name);
  Button* button = object ? object->getComponent<Button>() : nullptr;
  return button && button->interactable && button->press();
}

bool PlayerBot::hasPressable(GameObject* panel) const {
  for (Button* button : panel->getComponentsInChildren<Button>()) {
    if (button->interactable) return true;
  }
  return false;
}

bool PlayerBot::pressFirst(GameObject* panel, const Button* except) {
  if (!panel) return false;
  for (Button* button : panel->getComponentsInChildren<Button>()) {
    if (button != except && button->interactable && button->press()) return true;
  }
  return false;
}

int PlayerBot::weaponInHand() const {
  kit::PlayerCharacter* player = player_.get();
  const kit::Weapon* inHand = player && player->inventory ? player->inventory->current() : nullptr;
  return inHand ? inHand->weaponNumber : -1;
}

const Button* PlayerBot::currentWeaponButton() const {
  int inHand = weaponInHand();
  if (inHand < 0) return nullptr;
  GameObject* object = engine_.find("Weapon" + std::to_string(inHand));
  return object ? object->getComponent<Button>() : nullptr;
}

void PlayerBot::reportResult(bool won) {
  if (route_.reportStoryResult(won)) return;
  GameStat& stat = *GameStat::instance;
  MyNPCWaveManager& manager = *MyNPCWaveManager::instance;
  bool team = GameConfiguration::GetGameMode() == GameMode::TeamBattle;  // the bot's own choice
  const EnemyCounter* counter = EnemyCounter::instance.get();
  int headShots = counter ? counter->HeadSHotCOunter : 0;
  int kills =
      team ? GameStat::myPoints : manager.totalEnemies - (counter ? counter->RemainingEnemies : manager.totalEnemies);
  int myPoints = GameStat::myPoints, oponentsPoints = GameStat::oponentsPoints;
  double seconds = engine_.time().time - startTime_;
  int coins = PickupCoins::cashPaidThisMatch();
  const char* outcome = team ? (won ? "victory" : "defeat") : (won ? "complete" : "failed");
  std::string reason = stat.FailDueTo.empty() ? "-" : stat.FailDueTo;
  ++played_;
  // The way on: the next level (or map) after a win, unless the menu has something to buy with what
  // the menu last showed and this match paid; the menu after a loss and after the last match.
  // Leaving pays what is still due, so the cash is read after the press.
  menu_.earned(manager.lastPayout());
  bool last = played_ >= options_.matches;
  bool home = last || !won || menu_.wantsToShop(menu_.cashSeen());
  bool left = pressIn(won ? stat.CompletePanel.get() : stat.FailPanel.get(), home ? "Home" : "Next");
  int cashAfter = GameConfiguration::GetIntegerKeyValue(GameConfiguration::CashKey, 0);
  const char* mode = team ? "team" : "waves";
  transcript_.write("result",
                    fmt::format("result mode={} map={} level={} outcome={} reason={} kills={} headshots={} myPoints={} "
                                "oponentsPoints={} payout={} coins={} bonus={} cash={}->{} time={} weapon={}",
                                mode, manager.current_Environment_Number, manager.current_Level_Number, outcome, reason,
                                kills, headShots, myPoints, oponentsPoints, manager.lastPayout(), coins,
                                stat.moreCoinsPaid(), cashBefore_, cashAfter, text::fixed(seconds, 1), startWeapon_),
                    {{"mode", mode},
                     {"map", manager.current_Environment_Number},
                     {"level", manager.current_Level_Number},
                     {"outcome", outcome},
                     {"reason", reason},
                     {"kills", kills},
                     {"headshots", headShots},
                     {"myPoints", myPoints},
                     {"oponentsPoints", oponentsPoints},
                     {"payout", manager.lastPayout()},
                     {"coins", coins},
                     {"bonus", stat.moreCoinsPaid()},
                     {"cashBefore", cashBefore_},
                     {"cashAfter", cashAfter},
                     {"seconds", std::round(seconds * 10.0) / 10.0},
                     {"weapon", startWeapon_}});
  inMatch_ = false;
  // The session ends as the menu opens again.
  if (last && !left) engine_.quit();
}

bool PlayerBot::inView(Vector3 eye, Vector3 point, const GameObject& fighter) const {
  std::optional<RaycastHit> hit = PhysicsWorld::of(engine_).raycast(eye, point - eye, glm::length(point - eye) + 0.5f);
  return hit && hit->gameObject().transform().isChildOf(fighter.transform());
}

GameObject* PlayerBot::chooseTarget(Vector3 eye) {
  auto* registry = engine_.findFirstObjectOfType<kit::FighterRegistry>();
  if (!registry) return nullptr;
  GameObject* best = nullptr;
  float bestScore = std::numeric_limits<float>::infinity();
  for (const Handle<kit::CharacterDamage>& fighter : registry->fighters()) {
    if (fighter->dead() || fighter->side == 1) continue;
    Vector3 aim = fighter->transform().position() + Vector3{0.0f, kChestHeight, 0.0f};
    // What is in plain view comes first, as it would for a person; then what is near.
    float score = glm::length(aim - eye) + (inView(eye, aim, fighter->gameObject()) ? 0.0f : 1000.0f);
    if (score < bestScore) {
      bestScore = score;
      best = &fighter->gameObject();
    }
  }
  return best;
}

void PlayerBot::fight() {
  kit::PlayerCharacter* player = player_.get();
  const Camera* camera = Camera::main(engine_);
  if (!player || !camera || player->dead()) return;
  kit::TouchControls& touch = kit::TouchControls::of(engine_);
  Vector3 eye = camera->transform().position();
  double now = engine_.time().time;
  if (!target_ || now >= nextTargetCheck_) {
    GameObject* chosen = chooseTarget(eye);
    // A new target takes a moment to react to.
    if (chosen != target_.get()) triggerFrom_ = now + kReactionTime;
    target_ = Handle<GameObject>(chosen);
    nextTargetCheck_ = now + kRetargetInterval;
  }
  const auto* damage = target_ ? target_->getComponent<kit::CharacterDamage>() : nullptr;
  if (!damage || damage->dead()) target_.reset();
  GameObject* flag = goForTheFlag(eye) ? engine_.findWithTag("Flag") : nullptr;
  if (flag) {
    walkTo(*player, *camera, flag->transform().position() + Vector3{0.0f, 1.6f, 0.0f}, 0.0f);
    return;
  }
  if (!target_) {
    route_.walkOn(*player, *camera);
    return;
  }
  Vector3 feet = target_->transform().position();
  float height = glm::length(feet - eye) < kHeadShotRange ? kHeadHeight : kChestHeight;
  Vector3 toward = feet + Vector3{0.0f, height, 0.0f} - eye;
  Vector2 error = dragTowards(*camera, toward, false);
  float yawError = error.x, pitchError = error.y;

  float distance = glm::length(toward);
  bool visible = inView(eye, eye + toward, *target_);
  bool onTarget =
      visible && now >= triggerFrom_ && std::fabs(yawError) < kAimTolerance && std::fabs(pitchError) < kAimTolerance;
  if (onTarget) touch.pressButton("Fire");
  // A grenade for an enemy at a throw's length, now and then.
  const kit::Weapon* grenades = player->inventory ? player->inventory->weapon(player->grenadeWeaponNumber) : nullptr;
  if (onTarget && distance > kGrenadeRange.x && distance < kGrenadeRange.y && now >= nextGrenade_ && grenades &&
      grenades->ammo > 0) {
    touch.pressButton("Throw Grenade");
    nextGrenade_ = now + kGrenadeInterval;
  } else {
    touch.releaseButton("Throw Grenade");
  }

  // Walk at the target until it is near and in view.
  walk(*player, (!visible || distance > kCloseEnough) && std::fabs(yawError) < 45.0f);
}

bool PlayerBot::goForTheFlag(Vector3 eye) {
  // In a waves match, once most enemies are down and none is in plain view, the bot makes for the
  // level's flag, whose capture wins the level.
  MyNPCWaveManager* manager = MyNPCWaveManager::instance.get();
  if (!manager || GameConfiguration::GetGameMode() != GameMode::Waves || manager->totalEnemies <= 0) return false;
  if (manager->totalEnemies_To_Be_Killed * 2 > manager->totalEnemies) return false;
  return !target_ || !inView(eye, target_->transform().position() + Vector3{0.0f, kChestHeight, 0.0f}, *target_);
}

void PlayerBot::walkTo(const kit::PlayerCharacter& player, const Camera& camera, Vector3 point, float stopAt) {
  // A player knows the map: the bot plans its way round walls and cover over the navigation mesh,
  // then turns the view to the next turn of that way and walks there with the stick.
  constexpr float kTurnReached = 0.5f;
  Vector3 feet = player.transform().position();
  Vector3 heading = point;
  std::vector<Vector3> corners;
  if (NavMesh::of(engine_).findPath(feet, point, corners)) {
    for (std::size_t i = 1; i < corners.size(); ++i) {
      heading = corners[i];
      if (std::hypot(heading.x - feet.x, heading.z - feet.z) > kTurnReached) break;
    }
  }
  float yawError = dragTowards(camera, heading - camera.transform().position(), true).x;
  Vector3 left = point - feet;
  walk(player, std::hypot(left.x, left.z) > stopAt && std::fabs(yawError) < 45.0f);
}

Vector2 PlayerBot::dragTowards(const Camera& camera, Vector3 toward, bool level) {
  // A drag moves the view by the drag times the look's sensitivity; the bot drags a share of the
  // error each frame, as a thumb closing in on a target would (or on the horizon, walking).
  Vector3 view = camera.transform().forward();
  Vector2 error{wrapDegrees(yawOf(toward) - yawOf(view)), (level ? 0.0f : pitchOf(toward)) - pitchOf(view)};
  float sensitivity = 4.0f;
  if (auto* look = camera.getComponent<SmoothMouseLook>()) sensitivity = std::max(0.1f, look->sensitivityAmt);
  kit::TouchControls::of(engine_).addLook(error * (kDragShare / sensitivity));
  return error;
}

void PlayerBot::walk(const kit::PlayerCharacter& player, bool forward) {
  // Forward on the stick; a sidestep when something blocks the way.
  kit::TouchControls& touch = kit::TouchControls::of(engine_);
  Vector2 stick{0.0f, forward ? 1.0f : 0.0f};
  Vector3 position = player.transform().position();
  double real = engine_.time().unscaledTime;
  if (stick.y > 0.0f && glm::length(position - lastPosition_) < 0.01f) {
    if (stuckSince_ <= 0.0) stuckSince_ = real;
    if (real - stuckSince_ > 0.5) {
      strafeUntil_ = real + 1.0;
      strafe_ = -strafe_;
      stuckSince_ = 0.0;
    }
  } else {
    stuckSince_ = 0.0;
  }
  if (real < strafeUntil_) stick.x = strafe_;
  lastPosition_ = position;
  touch.setMove(stick);
}

}  // namespace iw::app
