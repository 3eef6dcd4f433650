#pragma once
// Keeps a camera near a target and turned towards it, moving on physics steps with a speed that
// ramps up when the follow starts.
#include "engine/core/Behaviour.h"
#include "engine/scene/FieldCodecs.h"

namespace BulletActionCam {

class CameraFollow : public iw::Behaviour {
 public:
  iw::Handle<iw::GameObject> target;
  float smoothSpeed = 0.125f;
  float cameraSpeed = 0.0f;
  iw::Vector3 offset{0.0f};
  iw::Vector3 desiredPosition{0.0f};
  iw::Vector3 smoothedPosition{0.0f};
  float yOffset = 0.2f;

  void onEnable() override;
  void fixedUpdate() override;
  // Loads the first scene.
  void Restart();

  static void reflect(iw::FieldList<CameraFollow>& f) {
    f.field("target", &CameraFollow::target)
        .field("smoothSpeed", &CameraFollow::smoothSpeed)
        .field("yOffset", &CameraFollow::yOffset)
        .method("Restart", &CameraFollow::Restart);
  }

 private:
  iw::Routine RampUp();
};

}  // namespace BulletActionCam
