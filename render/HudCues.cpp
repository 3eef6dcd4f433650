/*
 * Turns the player's state into a fresh list of UI items each time `build` runs. `build` clears
 * the list, sets the scale, finds the player from the main camera and then adds objectives,
 * crosshair, reload cue and damage arrow, through `mark` for panels and `write` for text. Centres
 * are in window pixels but sizes are in reference pixels, so callers multiply offsets by `scale_`
 * and leave sizes alone. Just the reload bar's start is carried from one frame to the next.
 */
#include "render/HudCues.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/Engine.h"
#include "engine/world/Camera.h"
#include "kit/PlayerCharacter.h"
#include "kit/Weapon.h"
#include "kit/WeaponInventory.h"

namespace iw::render {
namespace {

constexpr double kHitMarkerSeconds = 0.25, kHurtSeconds = 1.5;
constexpr float kEdgeInset = 56.0f;  // reference pixels between an objective's edge arrow and the edge
const Color kWhite{1, 1, 1, 0.95f};
const Color kShadow{0, 0, 0, 0.55f};
const Color kHeadRed{1.0f, 0.25f, 0.2f, 1};
const Color kHurtRed{0.95f, 0.15f, 0.1f, 1};
const Color kAmber{1.0f, 0.75f, 0.2f, 1};
const Color kObjective{0.35f, 0.95f, 1.0f, 1};
const char* const kUpArrow = "\u25B2";
const char* const kDiamond = "\u25C6";

Color faded(Color c, float share) { return {c.r, c.g, c.b, c.a * std::clamp(share, 0.0f, 1.0f)}; }

// Climbs from the main camera through its parents to the nearest PlayerCharacter. Null when there
// is no main camera or none of them has one.
const kit::PlayerCharacter* playerOf(const Engine& engine) {
  const Camera* camera = Camera::main(engine);
  for (const Transform* t = camera ? &camera->transform() : nullptr; t; t = t->parent()) {
    if (const auto* player = t->gameObject().getComponent<kit::PlayerCharacter>()) return player;
  }
  return nullptr;
}

}  // namespace

void HudCues::mark(Vector2 centre, Vector2 size, Color color, float angle) {
  UiItem item;
  item.kind = UiItem::Kind::Panel;
  size *= scale_;
  item.rect = {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
  item.color = color;
  item.angle = angle;
  items_.push_back(std::move(item));
}

void HudCues::write(Vector2 centre, float height, const std::string& text, Color color, float angle) {
  UiItem item;
  item.kind = UiItem::Kind::Text;
  height *= scale_;
  // A rough width, counted in bytes: "R  RELOAD" at height 24 gives 24 * 0.7 * 9 + 24 = 175.2
  // reference pixels. The arrow and diamond are three bytes each, so their boxes come out wider,
  // still centred.
  const float width = height * 0.7f * static_cast<float>(text.size()) + height;
  item.rect = {centre.x - width / 2, centre.y - height / 2, width, height};
  item.fontPixels = height * 0.8f;
  item.label = text;
  item.color = color;
  item.angle = angle;
  items_.push_back(std::move(item));
}

void HudCues::crosshair(Vector2 centre, const kit::Weapon* weapon, double now, double hitAt, bool head) {
  // Spread is capped at 6, so the gap grows from 7 to at most 25 reference pixels.
  const float gap = 7.0f + (weapon ? std::min(weapon->currentSpread(), 6.0f) * 3.0f : 0.0f);
  const Vector2 ticks[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
  // The shadow ticks are added first, 2 larger each way, so the white ones added later leave a 1
  // pixel rim around them.
  for (const Color color : {kShadow, kWhite}) {
    const float rim = color == kShadow ? 2.0f : 0.0f;
    for (Vector2 d : ticks) {
      // A tick is 10 long, so a centre at gap + 5 puts its inner end exactly at the gap.
      const Vector2 size = d.x != 0 ? Vector2{10 + rim, 2 + rim} : Vector2{2 + rim, 10 + rim};
      mark(centre + d * (gap + 5.0f) * scale_, size, color);
    }
  }
  const double since = now - hitAt;
  if (since < 0.0 || since > kHitMarkerSeconds) return;
  const float share = 1.0f - static_cast<float>(since / kHitMarkerSeconds);
  for (Vector2 d : {Vector2{-1, -1}, Vector2{1, -1}, Vector2{-1, 1}, Vector2{1, 1}}) {
    // Positive angles turn clockwise on screen, so each bar lies along its own diagonal and points
    // at the centre.
    const float angle = d.x * d.y > 0 ? std::numbers::pi_v<float> / 4 : -std::numbers::pi_v<float> / 4;
    // The added 0.3 holds full strength for the first 0.075 seconds; the marker then fades to 0.3
    // and disappears.
    mark(centre + d * 12.0f * scale_, {12, 3}, faded(head ? kHeadRed : kWhite, share + 0.3f), angle);
  }
}

void HudCues::reloadCue(Vector2 centre, const kit::Weapon& weapon) {
  const Vector2 below = centre + Vector2{0, 64} * scale_;
  if (weapon.reloading()) {
    // The start is the moment this cue first sees the weapon reloading, and a different weapon
    // restarts the bar. It runs on scaled time, so slowing the game slows the bar.
    if (reloading_ != &weapon) {
      reloading_ = &weapon;
      reloadFrom_ = engine_.time().time;
    }
    const auto share = static_cast<float>((engine_.time().time - reloadFrom_) / std::max(0.05f, weapon.reloadTime));
    write(below, 24, "RELOADING", kWhite);
    mark(below + Vector2{0, 22} * scale_, {124, 8}, kShadow);
    // Panels are placed by their centre, so the centre moves as the bar grows to hold its left end
    // at -60. At half way it is 60 wide and centred at -30, covering -60 to 0.
    mark(below + Vector2{-60 + 60 * std::min(share, 1.0f), 22} * scale_, {120 * std::min(share, 1.0f), 4}, kAmber);
    return;
  }
  reloading_ = nullptr;
  if (weapon.nonReloadable || weapon.bulletsLeft > 0) return;
  // Bright for 0.5 seconds of each 0.8, on unscaled time so that it blinks at any game speed.
  const bool blink = std::fmod(engine_.time().unscaledTime, 0.8) < 0.5;
  if (weapon.ammo > 0) {
    write(below, 24, "R  RELOAD", faded(kAmber, blink ? 1.0f : 0.45f));
  } else {
    write(below, 24, "NO AMMO", kHurtRed);
  }
}

void HudCues::objectives(const SceneView& view, Vector2 window) {
  const Vector2 centre = window / 2.0f;
  for (const Vector3 foot : view.markers) {
    const Vector3 at = foot + Vector3{0, 2.5f, 0};
    const std::string distance = std::to_string(static_cast<int>(std::lround(glm::distance(foot, view.eye)))) + " m";
    const std::optional<Vector2> shown = view.project(at, window);
    const float inset = kEdgeInset * scale_;
    if (shown && shown->x > inset && shown->x < window.x - inset && shown->y > inset && shown->y < window.y - inset) {
      write(*shown, 30, kDiamond, kObjective);
      write(*shown + Vector2{0, 26} * scale_, 20, distance, kObjective);
      continue;
    }
    // Out of view: an arrow on the screen's edge, the way to turn.
    const glm::vec4 seen = view.view * glm::vec4(at, 1.0f);
    // Screen y grows downwards and view y upwards, hence the minus.
    Vector2 way{seen.x, -seen.y};
    if (seen.z < 0.0f) way = {seen.x >= 0.0f ? 1.0f : -1.0f, 0.0f};  // behind: turn the shorter way
    // A marker almost dead ahead has no direction to normalise, so the arrow points up rather than
    // dividing by zero.
    if (glm::length(way) < 1e-4f) way = {0, -1};
    way = glm::normalize(way);
    const Vector2 half = centre - Vector2{inset};
    // Distance along `way` to the nearer side of the inset rectangle. With half = (904, 484) and
    // way = (0.6, 0.8) the sides are 1506.7 and 605 away, so 605 wins and the arrow sits at (363,
    // 484) from the centre. A near-zero component gets 1e9 so it cannot win.
    const float reach = std::min(std::abs(way.x) > 1e-4f ? half.x / std::abs(way.x) : 1e9f,
                                 std::abs(way.y) > 1e-4f ? half.y / std::abs(way.y) : 1e9f);
    const Vector2 edge = centre + way * reach;
    write(edge, 34, kUpArrow, kObjective, std::atan2(way.x, -way.y));
    write(edge - way * 34.0f * scale_, 20, distance, kObjective);
  }
}

void HudCues::build(const std::optional<SceneView>& view, const UiLayout& layout, Vector2 window) {
  items_.clear();
  scale_ = window.y / UiLayout::kReferenceHeight;
  const kit::PlayerCharacter* player = playerOf(engine_);
  // The list is already cleared, so leaving here shows no cues at all.
  if (!view || !player || layout.wantsClicks()) return;
  const double now = engine_.time().unscaledTime;
  const kit::PlayerCharacter::FightCues& cues = player->fightCues();
  const kit::Weapon* weapon = !player->dead() && player->inventory ? player->inventory->current() : nullptr;
  objectives(*view, window);
  // The crosshair goes where the scene shows one.
  const UiItem* shown = player->crosshair ? layout.find(*player->crosshair) : nullptr;
  if (shown) {
    const Vector2 centre{shown->rect.x + shown->rect.width / 2, shown->rect.y + shown->rect.height / 2};
    crosshair(centre, weapon, now, cues.hitAt, cues.headHit);
    if (weapon) reloadCue(centre, *weapon);
  }
  const double hurt = now - cues.hurtAt;
  if (hurt >= 0.0 && hurt < kHurtSeconds) {
    // The main camera exists here, since `playerOf` found the player through it.
    const Transform& eye = Camera::main(engine_)->transform();
    const Vector3 to = cues.hurtFrom - eye.position();
    Vector3 forward = eye.forward(), right = eye.right();
    const float ahead = glm::dot(Vector2{forward.x, forward.z}, Vector2{to.x, to.z});
    const float aside = glm::dot(Vector2{right.x, right.z}, Vector2{to.x, to.z});
    const float angle = std::atan2(aside, ahead);  // 0 ahead, clockwise seen from above
    const float share = 1.0f - static_cast<float>(hurt / kHurtSeconds);
    // Angle 0 is up on the screen. Damage from straight right gives 90 degrees and way (1, 0), so
    // the arrow stands 150 reference pixels right of the middle.
    const Vector2 way{std::sin(angle), -std::cos(angle)};
    write(window / 2.0f + way * 150.0f * scale_, 44, kUpArrow, faded(kHurtRed, share), angle);
  }
}

}  // namespace iw::render
