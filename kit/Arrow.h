#pragma once
// An arrow that can stick in things. Stuck, it is a child of what it hit, its body kinematic (held
// where its parent puts it, at rest), its box collider a trigger so it blocks nothing. Released, it
// is on its own at the scene root: its body dynamic, so it falls (gravity in game time) until it
// touches something solid, its box collider solid, and it is tagged "Usable" so the player's use
// action can pick it up. Needs a Rigidbody and a BoxCollider on its own object.
#include "engine/core/Behaviour.h"
#include "engine/scene/FieldCodecs.h"

namespace iw::kit {

class Arrow : public Behaviour {
 public:
  bool kinematic = false;  // held by what it is stuck in
  bool falling = false;
  float gravity = 9.81f;  // units per second squared, while falling

  void stickInto(Transform& target);
  void release();

  void fixedUpdate() override;
  void onCollisionEnter(const Collision& collision) override;

  static void reflect(FieldList<Arrow>& f) {
    f.field("kinematic", &Arrow::kinematic).field("falling", &Arrow::falling).field("gravity", &Arrow::gravity);
  }

 private:
  // Holds or frees the body (at rest either way) and makes the box a trigger or solid; an arrow
  // missing either is reported.
  void setPhysics(bool held);
};

}  // namespace iw::kit
