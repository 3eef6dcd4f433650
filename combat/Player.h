#pragma once
// A test component of the bullet camera: starts the finishing shot from one fixed point at another.
#include "engine/core/Behaviour.h"
#include "engine/scene/FieldCodecs.h"

namespace BulletActionCam {

class Player : public iw::Behaviour {
 public:
  iw::Handle<iw::GameObject> startPoint;
  iw::Handle<iw::GameObject> targetPoint;

  void ShootBullet();

  static void reflect(iw::FieldList<Player>& f) {
    f.field("startPoint", &Player::startPoint, iw::kFieldRequired)
        .field("targetPoint", &Player::targetPoint, iw::kFieldRequired)
        .method("ShootBullet", &Player::ShootBullet);
  }
};

}  // namespace BulletActionCam
