#pragma once
// What the player bot sees, as a player looking at the screen would: the figures (objects with
// colliders tagged "Flesh", the body parts a camera shows; a figure is what wears the parts' uniform,
// or the parts' parent) inside the main camera's view frustum
// (its vertical field of view and the screen's aspect) within `viewRange`, of which a ray from the
// camera reaches at least one part before anything else. It tells team mates from enemies only by
// what they wear: a figure whose uniform (kit::Uniform) has the colour of the player's own is a
// friend, one with another colour a foe, one without a uniform (or a player without one) unknown.
// It remembers each figure it saw: where and when it was last seen, and where its parts showed.
// It reads nothing of the game but what is drawn: positions, colliders and uniforms.
#include <optional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace iw {
class Camera;
class Collider;
class Transform;
class Engine;
class GameObject;
}  // namespace iw

namespace iw::app {

class BotEyes {
 public:
  enum class Side { Unknown, Friend, Foe };
  struct Figure {
    Handle<GameObject> who;  // the figure's root object
    Vector3 position{0.0f};  // its place when last seen
    Vector3 body{0.0f};      // the lowest part that showed then (the torso, as a rule)
    Vector3 top{0.0f};       // and the highest (the head, as a rule)
    double seenAt = 0.0;     // game time
    Side side = Side::Unknown;
    bool inView = false;  // at the last look
  };

  // An objective's marker as last seen: a beacon tagged kMarkerTag over the place to go to.
  struct Marker {
    Handle<GameObject> what;
    Vector3 position{0.0f};  // the foot of the beacon
  };

  float viewRange = 120.0f;  // metres
  float memoryTime = 60.0f;  // seconds a figure out of view is remembered
  static constexpr const char* kFleshTag = "Flesh";
  static constexpr const char* kMarkerTag = "Marker";

  explicit BotEyes(Engine& engine) : engine_(engine) {}

  // Looks through the main camera now; nothing without one.
  void look();
  // Whether `object` shows at `point` through the main camera now: inside its view and range, with
  // nothing but the object itself on the line from the camera.
  bool shows(const GameObject& object, Vector3 point) const;
  // Whether `point` is inside the view of `camera` on a screen of `aspect` (width over height).
  static bool inFrustum(const Camera& camera, float aspect, Vector3 point);
  float aspect() const;

  // The markers the main camera shows now, nearest first: shown objects tagged kMarkerTag inside
  // its view and range of which some height of the beacon shows past everything in the way. The list
  // is the eyes' own, good until the next call.
  const std::vector<Marker>& markersInView() const;

  // Every remembered figure, in the order first seen.
  const std::vector<Figure>& figures() const { return figures_; }
  const Figure* remembered(const GameObject& figure) const;
  // The nearest foe in view at the last look.
  const Figure* nearestFoeInView() const;

 private:
  static Transform& figureOf(Transform& part);
  Side sideOf(const GameObject& figure) const;
  Figure& remember(GameObject& figure);

  Engine& engine_;
  std::optional<Color> team_;  // the player's own uniform, as of the last look
  std::vector<Figure> figures_;
  std::vector<Collider*> inRange_;  // the last look's colliders in view range, kept for its buffer
  // What markersInView fills, kept for their buffers.
  mutable std::vector<GameObject*> tagged_;
  mutable std::vector<Marker> markers_;
};

}  // namespace iw::app
