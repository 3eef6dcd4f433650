/*
 * Works out which figures and markers the main camera shows, using view-frustum tests and ray
 * casts against the physics world. look() refreshes the remembered figures, and remembered() and
 * nearestFoeInView() answer from that memory, so they are only as fresh as the last look. shows()
 * and markersInView() test the scene at the moment of the call. Pointers to figures lead into a
 * vector that look() erases from and appends to, so they should not be kept across it.
 */
#include "app/bot/BotEyes.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Application.h"
#include "engine/world/Camera.h"
#include "kit/Uniform.h"

namespace iw::app {

float BotEyes::aspect() const {
  const auto& screen = engine_.application().resolution();
  return screen.height > 0 ? static_cast<float>(screen.width) / static_cast<float>(screen.height) : 1.0f;
}

bool BotEyes::inFrustum(const Camera& camera, float aspect, Vector3 point) {
  const Transform& view = camera.transform();
  Vector3 offset = point - view.position();
  float ahead = glm::dot(offset, view.forward());
  // Rejects points behind or almost at the eye, where the limits below would shrink to nothing or
  // turn negative.
  if (ahead <= 0.01f) return false;
  float halfHeight = std::tan(glm::radians(camera.fieldOfView * 0.5f));
  // The visible half height grows with depth: at a field of view of 60 degrees and 10 m ahead it
  // is 5.77 m, and at 16:9 the half width is 10.26 m.
  return std::fabs(glm::dot(offset, view.up())) <= ahead * halfHeight &&
         std::fabs(glm::dot(offset, view.right())) <= ahead * halfHeight * aspect;
}

Transform& BotEyes::figureOf(Transform& part) {
  // The figure is what wears the uniform; a part of a figure without one belongs to its parent.
  for (Transform* up = &part; up; up = up->parent()) {
    if (up->gameObject().getComponent<kit::Uniform>()) return *up;
  }
  return part.parent() ? *part.parent() : part;
}

BotEyes::Side BotEyes::sideOf(const GameObject& figure) const {
  const auto* uniform = figure.getComponent<kit::Uniform>();
  // Without a uniform on either side there is nothing to compare. Unknown figures are remembered
  // but not offered by nearestFoeInView().
  if (!uniform || !team_) return Side::Unknown;
  return uniform->color == *team_ ? Side::Friend : Side::Foe;
}

BotEyes::Figure& BotEyes::remember(GameObject& figure) {
  Handle<GameObject> who(&figure);
  for (Figure& known : figures_) {
    if (known.who == who) return known;
  }
  // May move the other figures in memory, so a reference from an earlier call must not be used
  // after this one.
  figures_.push_back(Figure{});
  figures_.back().who = who;
  return figures_.back();
}

void BotEyes::look() {
  const Camera* camera = Camera::main(engine_);
  double now = engine_.time().time;
  // Goes before the camera check, so figures whose object is gone or whose memory ran out are
  // dropped, and the rest marked out of view, even when there is nothing to look through.
  std::erase_if(figures_, [&](const Figure& f) { return !f.who || now - f.seenAt > static_cast<double>(memoryTime); });
  for (Figure& known : figures_) known.inView = false;
  if (!camera) return;
  const Transform& self = camera->transform().root();
  const auto* own = self.gameObject().getComponent<kit::Uniform>();
  // Set before the parts are gone through, because sideOf() compares each figure with it.
  team_ = own ? std::optional<Color>(own->color) : std::nullopt;
  Vector3 eye = camera->transform().position();
  float screen = aspect();
  PhysicsWorld& physics = PhysicsWorld::of(engine_);
  physics.overlapSphere(eye, viewRange, inRange_);
  for (Collider* part : inRange_) {
    GameObject& object = part->gameObject();
    if (object.tag() != kFleshTag) continue;
    Transform& root = figureOf(object.transform());
    if (&root == &self) continue;  // the player's own body
    Vector3 point = object.transform().transformPoint(part->center);
    if (!inFrustum(*camera, screen, point)) continue;
    // Reaches 5 cm past the part's centre. Hitting nothing counts as a clear line, and so does
    // hitting another part of the same figure.
    std::optional<RaycastHit> hit = physics.raycast(eye, point - eye, glm::length(point - eye) + 0.05f);
    if (hit && !hit->gameObject().transform().isChildOf(root)) continue;  // something in the way
    Figure& seen = remember(root.gameObject());
    // The first part that shows in this look starts both points anew; later ones widen them. Parts
    // at heights 1.1, 1.7 and 0.9 leave body at 0.9 and top at 1.7.
    if (!seen.inView || seen.seenAt != now) {
      seen.body = seen.top = point;
    } else {
      if (point.y < seen.body.y) seen.body = point;
      if (point.y > seen.top.y) seen.top = point;
    }
    seen.position = root.position();
    seen.seenAt = now;
    seen.inView = true;
    seen.side = sideOf(root.gameObject());
  }
}

bool BotEyes::shows(const GameObject& object, Vector3 point) const {
  const Camera* camera = Camera::main(engine_);
  if (!camera) return false;
  Vector3 eye = camera->transform().position();
  float distance = glm::length(point - eye);
  if (distance > viewRange || !inFrustum(*camera, aspect(), point)) return false;
  std::optional<RaycastHit> hit = PhysicsWorld::of(engine_).raycast(eye, point - eye, distance);
  // An empty line to the point counts as showing, so `object` needs no collider there.
  return !hit || hit->gameObject().transform().isChildOf(object.transform());
}

const std::vector<BotEyes::Marker>& BotEyes::markersInView() const {
  static constexpr float kHeights[] = {0.5f, 2.5f, 5.0f, 7.5f};  // metres up the beacon it looks along
  std::vector<Marker>& seen = markers_;
  seen.clear();
  const Camera* camera = Camera::main(engine_);
  if (!camera) return seen;
  Vector3 eye = camera->transform().position();
  float screen = aspect();
  PhysicsWorld& physics = PhysicsWorld::of(engine_);
  engine_.findAllWithTag(kMarkerTag, tagged_);
  for (GameObject* marker : tagged_) {
    Vector3 foot = marker->transform().position();
    // One clear height is enough, so a beacon whose foot is behind cover still shows by its upper
    // part. Unlike in shows(), a hit on the marker itself is not excepted.
    bool shows = std::any_of(std::begin(kHeights), std::end(kHeights), [&](float height) {
      Vector3 point = foot + Vector3{0.0f, height, 0.0f};
      float distance = glm::length(point - eye);
      return distance <= viewRange && inFrustum(*camera, screen, point) &&
             !physics.raycast(eye, point - eye, distance).has_value();
    });
    if (shows) seen.push_back(Marker{Handle<GameObject>(marker), foot});
  }
  std::sort(seen.begin(), seen.end(), [&](const Marker& a, const Marker& b) {
    return glm::length(a.position - eye) < glm::length(b.position - eye);
  });
  return seen;
}

const BotEyes::Figure* BotEyes::remembered(const GameObject& figure) const {
  for (const Figure& known : figures_) {
    if (known.who.get() == &figure) return &known;
  }
  return nullptr;
}

const BotEyes::Figure* BotEyes::nearestFoeInView() const {
  const Camera* camera = Camera::main(engine_);
  if (!camera) return nullptr;
  Vector3 eye = camera->transform().position();
  const Figure* best = nullptr;
  float bestDistance = std::numeric_limits<float>::infinity();
  for (const Figure& known : figures_) {
    // Measured to the lowest part that showed, not to the figure's root; at equal distances the
    // one remembered first wins.
    float distance = glm::length(known.body - eye);
    if (known.inView && known.side == Side::Foe && distance < bestDistance) {
      best = &known;
      bestDistance = distance;
    }
  }
  return best;
}

}  // namespace iw::app
