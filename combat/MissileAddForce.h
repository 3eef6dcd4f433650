#pragma once
// A rocket from the launcher. Driven, it flies straight along its forward direction at velocity x
// the physics step length units a second until it hits something; undriven it is removed 5 s after
// it was made. The first collision halts it; each collision hides the model, plays the rocket's sound, sets off its
// explosive (area damage), shows the explosion for 2.25 s and removes the rocket 2 s after that
// (seconds of game time). The explosive sits on a child of the rocket, since an explosive takes
// its own object with it.
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Behaviour.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/FieldCodecs.h"
#include "kit/Explosive.h"

class MissileAddForce : public iw::Behaviour {
 public:
  static constexpr double kUndrivenLifetime = 5.0;  // seconds of game time
  static constexpr double kEffectTime = 2.25;
  static constexpr double kAfterEffect = 2.0;

  iw::Handle<iw::GameObject> particleEffect;
  iw::Handle<iw::GameObject> missileModel;
  float velocity = 1000.0f;
  bool isDisableMissile = true;  // driven forward, and not removed by the 5 s timer
  iw::Handle<iw::AudioPlayer> missileDestroySound;
  iw::Handle<iw::Rigidbody> rb;
  iw::Handle<iw::kit::Explosive> explosive;

  void awake() override;
  void start() override;
  void fixedUpdate() override;
  void onCollisionEnter(const iw::Collision& collision) override;

  static void reflect(iw::FieldList<MissileAddForce>& f) {
    f.field("particleEffect", &MissileAddForce::particleEffect)
        .field("missileModel", &MissileAddForce::missileModel)
        .field("velocity", &MissileAddForce::velocity)
        .field("isDisableMissile", &MissileAddForce::isDisableMissile);
  }

 private:
  iw::Routine EffectRoutine();
  iw::Routine RemovalRoutine(double seconds);
  bool struck_ = false;  // hit something: no longer driven
};
