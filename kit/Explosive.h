#pragma once
// An explosive (grenade, barrel, rocket warhead): when it explodes, every fighter and the player
// within `radius` takes damage that falls from `damage` at the centre to nothing at the edge, flagged
// as an explosion; the "hurt" sound plays at the blast (kit sounds only while sound is on), fighters
// near enough hear it (NoiseReports.h) and the explosive's object goes.
#include "engine/core/Behaviour.h"
#include "engine/scene/FieldCodecs.h"

namespace iw::kit {

class Explosive : public Behaviour {
 public:
  float radius = 6.0f;
  float damage = 120.0f;
  bool fromPlayer = false;
  Handle<GameObject> effect;  // a template placed at the blast, if set

  // Returns how many damage receivers were hit.
  int explode();

  static void reflect(FieldList<Explosive>& f) {
    f.field("radius", &Explosive::radius)
        .field("damage", &Explosive::damage)
        .field("fromPlayer", &Explosive::fromPlayer)
        .field("effect", &Explosive::effect);
  }

 private:
  bool exploded_ = false;
};

}  // namespace iw::kit
