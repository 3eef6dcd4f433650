#include "app/bot/PlayerBot.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "app/bot/SceneNames.h"
#include "app/session/TranscriptWriter.h"
#include "engine/core/Engine.h"
#include "engine/core/TextFormat.h"
#include "engine/navigation/NavMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "kit/TouchControls.h"

namespace iw::app {
namespace {

constexpr double kReadingTime = 1.0;           // seconds of real time the bot looks at a panel before pressing
constexpr double kGiveUpAfter = 20.0 * 60.0;   // seconds of real time a match may take at most
constexpr float kAimTolerance = 2.5f;          // degrees off the target at which the bot pulls the trigger
constexpr float kCloseEnough = 12.0f;          // metres: nearer than this the bot stands and shoots
constexpr float kHeadShotRange = 14.0f;        // nearer than this it aims at the head
constexpr float kEyeHeight = 1.6f;             // it walks at a place as at something at eye height
constexpr float kSearchedRadius = 2.0f;        // metres from a place gone after at which it counts as searched
constexpr double kSearchTime = 6.0;            // seconds of game time it seeks a place before giving it up
constexpr double kReactionTime = 0.45;         // seconds of game time from a new target to the first shot
constexpr double kLookAboutTime = 4.0;         // seconds of looking about (about a turn) before walking on
constexpr float kGlance = 10.0f;               // degrees ahead of the view it drags towards, looking about
constexpr float kPickupRange = 20.0f;          // metres within which a pickup in view is worth the walk
constexpr float kAmmoHuntRange = 45.0f;        // and ammunition or a weapon, with an empty gun
constexpr float kReloadBelow = 0.5f;           // share of a full clip under which it reloads in a quiet moment
constexpr double kPickupLookInterval = 0.5;    // seconds of game time between two looks for pickups
constexpr float kNearThePlace = 4.0f;          // metres from a place it walks to, looking about, that count as there
constexpr float kWanderDistance = 40.0f;       // metres to the other places it looks about from
constexpr float kRoundTheObjective = 15.0f;    // metres from the objective seen last to the places it looks about from
constexpr double kWanderTime = 20.0;           // seconds of game time it walks to one at most
constexpr double kPauseAt = 20.0;              // seconds into a match when the bot takes its one pause
constexpr Vector2 kGrenadeRange{8.0f, 16.0f};  // metres: how far off an enemy gets a grenade
constexpr double kGrenadeInterval = 4.0;       // seconds of game time between two grenades
constexpr double kWeaponSwitchAt = 30.0;       // and when it looks at the weapon panel for a dearer one
constexpr float kLowHealth = 0.5f;             // health bar's fill below which it uses a medikit
constexpr int kLongSession = 5;                // matches from which the bot also looks at settings and rating

// The match screen's panels (maps and the story), by object path.
constexpr std::string_view kCompletePanel = "Canvas/CompletePanel", kFailPanel = "Canvas/FailPanel",
                           kRateUsPanel = "Canvas/RateUs", kVictoryPanel = "Canvas/VictoryPanel",
                           kCountDown = "Canvas/CountDown", kVersusScreen = "Canvas/VersusScreen",
                           kObjectivePanel = "Canvas/ObjectivePanel", kGiftPanel = "Canvas/GiftPanel",
                           kWeaponPanel = "Canvas/WeaponPanel", kPausePanel = "Canvas/PausePanel";
constexpr std::string_view kPauseButton = "Canvas/Controls/PauseButton",
                           kWeaponsButton = "Canvas/Controls/WeaponsButton";
// The HUD as the bot reads it: the match screen's paths, and the level framework's where it differs.
constexpr std::string_view kHealthBar = "Canvas/PlayerCanvas/HealthBar", kLevelHealthBar = "UI/GamePlayUI/HealthBar";
constexpr std::string_view kMedikits = "Canvas/Controls/MedicButton/Count",
                           kLevelMedikits = "UI/PlayerControls/MedicButton/Count";
constexpr std::string_view kPickupButtons[][2] = {
    {"Canvas/Controls/PickupHealthButton", "UI/PlayerControls/PickupHealthButton"},
    {"Canvas/Controls/PickupGrenadeButton", "UI/PlayerControls/PickupGrenadeButton"},
    {"Canvas/Controls/PickupWeaponButton", "UI/PlayerControls/PickupWeaponButton"}};
constexpr std::string_view kGrenadesLeft = "Canvas/PlayerCanvas/GrenadesLeft";
// The weapon in hand: its rounds ("loaded / carried") and its name.
constexpr std::string_view kAmmo = "Canvas/PlayerCanvas/Ammo", kLevelAmmo = "UI/GamePlayUI/Ammo";
constexpr std::string_view kWeaponName = "Canvas/PlayerCanvas/WeaponName",
                           kLevelWeaponName = "UI/GamePlayUI/WeaponName";
constexpr std::string_view kEnemyCounter = "Canvas/EnemyBar/Remaining";
// The match's total cash as the statistics over the result panel count it up.
constexpr std::string_view kShownPayout = "Canvas/StatsPanel/TotalCash";
constexpr std::string_view kFlagBar = "Canvas/PlayerCanvas/FlagFill";

}  // namespace

PlayerBot::PlayerBot(Engine& engine, BotOptions options)
    : engine_(engine),
      options_(options),
      transcript_(TranscriptWriter::of(engine)),
      menu_(engine, options_.matches >= kLongSession) {
  engine_.addSceneLoadedListener([this](const SceneInfo& scene) { sceneLoaded(scene); });
}

void PlayerBot::sceneLoaded(const SceneInfo& scene) {
  screen_ = nullptr;
  inMatch_ = false;
  inMenu_ = scene.name == SceneNames::kMainMenu;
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
  // A map's match screen, or a route the route bot walks.
  bool route = route_.sceneLoaded(scene);
  bool map = SceneNames::isMap(scene.name);
  if (!map && !route) return;
  inMatch_ = true;
  matchStarted_ = paused_ = pausedOnce_ = switchedWeapon_ = giftTaken_ = changingWeapon_ = false;
  emptyWeapons_.clear();
  cashBefore_ = MatchSheet::storedCash();
  startTime_ = engine_.time().time;
  startRealTime_ = engine_.time().unscaledTime;
  startWeapon_.reset();
  target_.reset();
  targets_.reset();
  aim_.reset();
  lookingSince_ = -1.0;
  pickup_.reset();
  pickupsTaken_.clear();
  marker_.reset();
  lastObjective_.reset();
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
  panel->getComponentsInChildren(buttons_);
  for (Button* button : buttons_) {
    if (button->gameObject().name() == buttonName && button->interactable) return button->press();
  }
  return false;
}

void PlayerBot::beforeFrame() {
  kit::TouchControls& touch = kit::TouchControls::of(engine_);
  touch.setMove({0.0f, 0.0f});
  touch.releaseButton("Fire");
  touch.releaseButton("Reload");
  switch (menu_.onConnectivityAlert()) {
    case MenuPlayer::Alert::GaveUp:
      giveUp("the connectivity check keeps failing (without internet, play with --offline)");
      return;
    case MenuPlayer::Alert::Up:
      return;
    case MenuPlayer::Alert::None:
      break;
  }
  if (inMenu_ && played_ < options_.matches && !menu_.step()) {
    inMenu_ = false;
    engine_.quit();
    return;
  }
  if (!inMatch_) return;
  // A match lasts its timer and a few panels; one that has not ended long after is a bot stuck on
  // something it does not understand, and the session ends instead of running on for ever.
  if (engine_.time().unscaledTime - startRealTime_ > kGiveUpAfter) {
    giveUp(fmt::format("the match has not ended after {} minutes", text::fixed(kGiveUpAfter / 60.0, 0)));
    return;
  }
  if (!startWeapon_) startWeapon_ = MatchSheet::weaponInHand(engine_);
  if (route_.playLevel() || workPanels()) return;
  fight();
}

void PlayerBot::giveUp(const std::string& why) {
  transcript_.write("gave up", "bot gave up: " + why, {{"text", why}});
  gaveUp_ = true;
  inMatch_ = inMenu_ = false;
  engine_.quit();
}

GameObject* PlayerBot::shownPanel(std::string_view path) const { return engine_.find(path); }

bool PlayerBot::workPanels() {
  GameObject* complete = shownPanel(kCompletePanel);
  if (GameObject* result = complete ? complete : shownPanel(kFailPanel)) {
    // A player reads the result once the statistics have finished counting the total up.
    std::optional<int> total = hud_.number(kShownPayout);
    if (total != shownTotal_) {
      shownTotal_ = total;
      screen_ = nullptr;
    }
    if (waited(result, kReadingTime)) reportResult(complete != nullptr);
    return true;
  }
  if (GameObject* rateUs = shownPanel(kRateUsPanel)) {
    if (waited(rateUs, kReadingTime)) pressIn(rateUs, "Star5");
    return true;
  }
  if (GameObject* victory = shownPanel(kVictoryPanel)) {
    if (waited(victory, kReadingTime)) pressIn(victory, "Continue");
    return true;
  }
  if (!matchStarted_) {
    // The objective panel counts once the countdown and the versus screen have gone.
    if (shownPanel(kCountDown) || shownPanel(kVersusScreen)) return true;
    GameObject* objective = shownPanel(kObjectivePanel);
    if (objective && waited(objective, kReadingTime)) matchStarted_ = pressIn(objective, "OK");
    return true;
  }
  GameObject* gifts = shownPanel(kGiftPanel);
  if (gifts && !giftTaken_ && hasPressable(gifts)) {
    // A gift box with a weapon on offer: the bot takes the first.
    if (waited(gifts, kReadingTime)) giftTaken_ = pressFirst(gifts);
    return true;
  }
  if (GameObject* weapons = shownPanel(kWeaponPanel)) {
    if (waited(weapons, kReadingTime)) {
      // The panel lists the weapons in the shop's order, whose prices rise along the row, and only
      // those owned can be pressed. With an empty gun the bot takes the dearest other one it has not
      // seen run dry; on its one look at the panel, the dearest owned only when that is dearer than
      // the one in hand (the best it owns stays in hand). Else the panel closes again.
      std::optional<std::string> inHand = hud_.text(kWeaponName);
      weapons->getComponentsInChildren(buttons_);
      Button* dearest = nullptr;
      bool pastInHand = false, dearer = false;
      for (Button* button : buttons_) {
        const auto* name = button->gameObject().transform().find("Name");
        const Text* label = name ? name->gameObject().getComponent<Text>() : nullptr;
        if (!label) continue;
        if (inHand && label->text == *inHand) {
          pastInHand = true;
        } else if (button->interactable &&
                   std::find(emptyWeapons_.begin(), emptyWeapons_.end(), label->text) == emptyWeapons_.end()) {
          dearest = button;
          dearer = pastInHand;
        }
      }
      const bool take = dearest && (changingWeapon_ || dearer);
      if (!(take && dearest->press())) pressNamed(kWeaponsButton);
      changingWeapon_ = false;
    }
    return true;
  }
  if (paused_) {
    if (waited(shownPanel(kPausePanel), kReadingTime)) paused_ = !pressIn(shownPanel(kPausePanel), "Resume");
    return true;
  }
  if (!pausedOnce_ && engine_.time().time - startTime_ >= kPauseAt && engine_.time().timeScale > 0.0f) {
    pausedOnce_ = true;
    paused_ = pressNamed(kPauseButton);
    return paused_;
  }
  if (!switchedWeapon_ && engine_.time().time - startTime_ >= kWeaponSwitchAt && engine_.time().timeScale > 0.0f) {
    switchedWeapon_ = true;
    return pressNamed(kWeaponsButton);
  }
  usePickupsAndMedikits();
  if (engine_.time().timeScale <= 0.0f) return true;
  return tendTheGun();
}

bool PlayerBot::gunEmpty() const {
  std::optional<std::pair<int, int>> rounds = hud_.counter(hudPath(kAmmo, kLevelAmmo));
  return rounds && rounds->first == 0 && rounds->second == 0;
}

bool PlayerBot::tendTheGun() {
  std::optional<std::pair<int, int>> rounds = hud_.counter(hudPath(kAmmo, kLevelAmmo));
  std::optional<std::string> name = hud_.text(hudPath(kWeaponName, kLevelWeaponName));
  if (!rounds || !name) return false;
  auto [loaded, carried] = *rounds;
  int& full = fullClips_[*name];
  full = std::max(full, loaded);
  kit::TouchControls& touch = kit::TouchControls::of(engine_);
  if (loaded == 0 && carried > 0) {
    touch.pressButton("Reload");
    return false;
  }
  if (loaded == 0 && carried == 0) {
    // Empty: another weapon from the panel, unless every one it owns has run dry.
    if (std::find(emptyWeapons_.begin(), emptyWeapons_.end(), *name) == emptyWeapons_.end()) {
      emptyWeapons_.push_back(*name);
      changingWeapon_ = pressNamed(kWeaponsButton);
    }
    return changingWeapon_;
  }
  // Rounds again (a pickup): it counts as a weapon to change to once more.
  std::erase(emptyWeapons_, *name);
  // A quiet moment: nothing in view, nothing heard lately.
  if (carried > 0 && static_cast<float>(loaded) < static_cast<float>(full) * kReloadBelow && !targets_.choose()) {
    touch.pressButton("Reload");
  }
  return false;
}

void PlayerBot::usePickupsAndMedikits() {
  // What a pickup it stands in offers shows as a button; the medikit button's count says what is
  // left, and the health bar when one is due.
  for (const auto& button : kPickupButtons) pressNamed(hudPath(button[0], button[1]));
  std::optional<float> health = hud_.fill(hudPath(kHealthBar, kLevelHealthBar));
  std::optional<int> medikits = hud_.number(hudPath(kMedikits, kLevelMedikits));
  if (health && *health > 0.0f && *health < kLowHealth && medikits && *medikits > 0) pressNamed("MedicButton");
}

std::string_view PlayerBot::hudPath(std::string_view matchPath, std::string_view levelPath) const {
  return route_.kind() == RouteBot::Kind::Level ? levelPath : matchPath;
}

bool PlayerBot::pressNamed(std::string_view name) {
  GameObject* object = engine_.find(name);
  Button* button = object ? object->getComponent<Button>() : nullptr;
  return button && button->interactable && button->press();
}

bool PlayerBot::hasPressable(GameObject* panel) const {
  panel->getComponentsInChildren(buttons_);
  for (Button* button : buttons_) {
    if (button->interactable) return true;
  }
  return false;
}

bool PlayerBot::pressFirst(GameObject* panel) {
  if (!panel) return false;
  panel->getComponentsInChildren(buttons_);
  for (Button* button : buttons_) {
    if (button->interactable && button->press()) return true;
  }
  return false;
}

void PlayerBot::reportResult(bool won) {
  if (route_.reportStoryResult(won)) return;
  ++played_;
  // The way on: the next level (or map) after a win, unless the menu has something to buy with what
  // the menu last showed and what the statistics show this match paid; the menu after a loss and
  // after the last match.
  menu_.earned(shownTotal_.value_or(0));
  const bool last = played_ >= options_.matches;
  const bool home = last || !won || menu_.wantsToShop(menu_.cashSeen());
  // Read before leaving, which clears the scores; the cash talent's share is paid by leaving at the latest.
  MatchSheet sheet = MatchSheet::ofMapMatch(engine_, won);
  const bool left = pressIn(shownPanel(won ? kCompletePanel : kFailPanel), home ? "Home" : "Next");
  sheet.leftMatch();
  sheet.weapon = startWeapon_;
  recordResult(sheet);
  // The session ends as the menu opens again.
  if (last && !left) engine_.quit();
}

void PlayerBot::recordResult(MatchSheet& sheet) {
  // Leaving pays what is still due, so the cash is read after the press.
  sheet.cashBefore = cashBefore_;
  sheet.cashAfter = MatchSheet::storedCash();
  sheet.seconds = engine_.time().time - startTime_;
  sheet.write(transcript_);
  inMatch_ = false;
}

Vector3 PlayerBot::feet() const {
  const Camera* camera = Camera::main(engine_);
  return camera ? camera->transform().root().position() : Vector3{0.0f};
}

void PlayerBot::lookForMarkers() {
  // The nearest marker in view, kept until it goes out (its objective done): a beacon this tall is
  // seen to go from anywhere near.
  const std::vector<BotEyes::Marker>& seen = targets_.eyes().markersInView();
  if (!seen.empty()) marker_ = seen.front();
  if (marker_) lastObjective_ = marker_->position;
  if (marker_ && (!marker_->what || !marker_->what->activeInHierarchy())) marker_.reset();
}

void PlayerBot::fight() {
  const Camera* camera = Camera::main(engine_);
  std::optional<float> health = hud_.fill(hudPath(kHealthBar, kLevelHealthBar));
  if (!camera || !health || *health <= 0.0f) return;
  targets_.update();
  lookForMarkers();
  // On the flag (its capture bar filling) the bot holds its ground and fights from there.
  bool capturing = hud_.fill(kFlagBar).has_value();
  if (goForTheFlag()) {
    lookingSince_ = -1.0;
    walkTo(*camera, marker_->position + Vector3{0.0f, kEyeHeight, 0.0f}, 0.0f);
    return;
  }
  if (engage(*camera, capturing)) {
    lookingSince_ = -1.0;
    return;
  }
  if (!route_.walkOn(*camera)) lookAbout(*camera);
}

bool PlayerBot::engage(const Camera& camera, bool holdGround) {
  kit::TouchControls& touch = kit::TouchControls::of(engine_);
  touch.releaseButton("Throw Grenade");
  std::optional<BotTargets::Target> target = targets_.choose();
  // With an empty gun a fight is lost time: the bot looks for rounds instead.
  if (!target || gunEmpty()) {
    target_.reset();
    return false;
  }
  double now = engine_.time().time;
  // A new figure takes a moment to react to.
  if (target->who != target_) triggerFrom_ = now + kReactionTime;
  target_ = target->who;
  Vector3 eye = camera.transform().position();
  Vector3 at = feet();
  if (!target->inView) {
    // Where it was seen or heard: the bot first turns to look that way, then goes there the way the
    // map allows, looking ahead; a place reached with nothing in it, or sought for too long, is dropped.
    if (target->since != huntedSince_) {
      huntedSince_ = target->since;
      huntStarted_ = now;
    }
    Vector3 place = target->point + Vector3{0.0f, kEyeHeight, 0.0f};
    if (std::hypot(target->point.x - at.x, target->point.z - at.z) < kSearchedRadius ||
        now - huntStarted_ > kSearchTime) {
      targets_.searched(*target);
    } else if (!BotEyes::inFrustum(camera, targets_.eyes().aspect(), place)) {
      aim_.dragTowards(camera, place - eye, true);
      walk(false);
    } else {
      walkTo(camera, place, 0.0f);
    }
    return true;
  }
  // The head when near enough for a head shot, the body from afar.
  bool near = glm::length(target->point - eye) < kHeadShotRange;
  Vector3 toward = target->point + (near ? target->head : target->body) - eye;
  Vector2 error = aim_.dragTowards(camera, toward, false);
  float distance = glm::length(toward);
  bool onTarget = now >= triggerFrom_ && std::fabs(error.x) < kAimTolerance && std::fabs(error.y) < kAimTolerance;
  if (onTarget) touch.pressButton("Fire");
  // A grenade for an enemy at a throw's length, now and then, while the HUD shows some left.
  std::optional<int> grenades = hud_.number(kGrenadesLeft);
  if (onTarget && distance > kGrenadeRange.x && distance < kGrenadeRange.y && now >= nextGrenade_ && grenades &&
      *grenades > 0) {
    touch.pressButton("Throw Grenade");
    nextGrenade_ = now + kGrenadeInterval;
  }
  walk(!holdGround && distance > kCloseEnough && std::fabs(error.x) < 45.0f);
  return true;
}

void PlayerBot::lookAbout(const Camera& camera) {
  double now = engine_.time().time;
  if (lookingSince_ < 0.0) {
    lookingSince_ = now;
    wanderTo_.reset();
  }
  Vector3 at = feet();
  if (GameObject* pickup = pickupInView(at)) {
    walkTo(camera, pickup->transform().position() + Vector3{0.0f, kEyeHeight, 0.0f}, 0.0f);
    return;
  }
  if (now - lookingSince_ >= kLookAboutTime) {
    // Then on to some other place, looking about again on arrival: round the objective seen last (where
    // the fighting is), or anywhere on the map without one.
    if (!wanderTo_) {
      float angle = std::uniform_real_distribution<float>(0.0f, 360.0f)(wanderRandom_);
      Vector3 centre = lastObjective_.value_or(at);
      float reach = lastObjective_ ? kRoundTheObjective : kWanderDistance;
      Vector3 place = centre + math::angleAxis(angle, math::kUp) * Vector3{0.0f, 0.0f, reach};
      wanderTo_ = NavMesh::of(engine_).nearestPoint(place, reach * 0.5f);
      wanderSince_ = now;
    }
    if (wanderTo_ && std::hypot(wanderTo_->x - at.x, wanderTo_->z - at.z) > kNearThePlace &&
        now - wanderSince_ < kWanderTime) {
      walkTo(camera, *wanderTo_ + Vector3{0.0f, kEyeHeight, 0.0f}, kNearThePlace);
      return;
    }
    lookingSince_ = now;
    wanderTo_.reset();
  }
  // A glance further round each frame, level with the horizon.
  Vector3 view = camera.transform().forward();
  aim_.dragTowards(camera, math::angleAxis(kGlance, math::kUp) * view, true);
  walk(false);
}

GameObject* PlayerBot::pickupInView(Vector3 at) {
  // Health, coins, bullets, grenades and weapons lying about; with an empty gun only bullets and
  // weapons, from further off. The one walked to is kept until taken or gone.
  static constexpr std::string_view kPickupTags[] = {"pickupbullets", "pickupweapon", "pickuphealthkit", "pickupcoins",
                                                     "Usable"};
  constexpr std::size_t kForAnEmptyGun = 2;  // the first tags: what fills an empty gun
  constexpr float kReached = 0.8f;
  const bool empty = gunEmpty();
  const float range = empty ? kAmmoHuntRange : kPickupRange;
  auto taken = [&](const GameObject& pickup) {
    return std::any_of(pickupsTaken_.begin(), pickupsTaken_.end(), [&](const auto& t) { return t.get() == &pickup; });
  };
  auto near = [&](const GameObject& pickup) {
    Vector3 p = pickup.transform().position();
    return pickup.activeInHierarchy() && !taken(pickup) && std::hypot(p.x - at.x, p.z - at.z) < range;
  };
  if (pickup_ && near(*pickup_)) {
    Vector3 p = pickup_->transform().position();
    if (std::hypot(p.x - at.x, p.z - at.z) > kReached) return pickup_.get();
    pickupsTaken_.push_back(pickup_);
  }
  pickup_.reset();
  double now = engine_.time().time;
  if (now < nextPickupLook_) return nullptr;
  nextPickupLook_ = now + kPickupLookInterval;
  std::size_t kinds = empty ? kForAnEmptyGun : std::size(kPickupTags);
  for (std::size_t k = 0; k < kinds; ++k) {
    engine_.findAllWithTag(kPickupTags[k], tagged_);
    for (GameObject* pickup : tagged_) {
      if (near(*pickup) && targets_.eyes().shows(*pickup, pickup->transform().position() + Vector3{0.0f, 0.5f, 0.0f})) {
        pickup_ = Handle<GameObject>(pickup);
        return pickup;
      }
    }
  }
  return nullptr;
}

bool PlayerBot::goForTheFlag() const {
  // In a waves match, once the HUD's enemy counter ("left / all") shows at most half of the level's
  // enemies left and no foe is in view, the bot makes for the flag's marker (a capture wins the
  // level), when it has seen it. The bot's own choice of mode; a story's route has its own markers.
  if (options_.mode.value_or(kit::GameMode::Waves) != kit::GameMode::Waves || route_.kind() != RouteBot::Kind::None ||
      !marker_) {
    return false;
  }
  std::optional<std::pair<int, int>> left = hud_.counter(kEnemyCounter);
  if (!left || left->second <= 0 || left->first * 2 > left->second) return false;
  return !targets_.foeInView();
}

void PlayerBot::walkTo(const Camera& camera, Vector3 point, float stopAt) {
  // A player knows the map: the bot plans its way round walls and cover over the navigation mesh,
  // then turns the view to the next turn of that way and walks there with the stick.
  constexpr float kTurnReached = 0.5f;
  Vector3 at = feet();
  Vector3 heading = point;
  std::vector<Vector3>& corners = corners_;
  if (NavMesh::of(engine_).findPath(at, point, corners)) {
    for (std::size_t i = 1; i < corners.size(); ++i) {
      heading = corners[i];
      if (std::hypot(heading.x - at.x, heading.z - at.z) > kTurnReached) break;
    }
  }
  float yawError = aim_.dragTowards(camera, heading - camera.transform().position(), true).x;
  Vector3 left = point - at;
  walk(std::hypot(left.x, left.z) > stopAt && std::fabs(yawError) < 45.0f);
}

void PlayerBot::walk(bool forward) {
  // Forward on the stick; a sidestep when something blocks the way.
  kit::TouchControls& touch = kit::TouchControls::of(engine_);
  Vector2 stick{0.0f, forward ? 1.0f : 0.0f};
  Vector3 position = feet();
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
