#pragma once
// The fuse of a thrown grenade, or of an explosive that goes off at once: armed each time it is
// enabled, it sets off its explosive on the first frame more than fuseTimeAmt seconds of game time
// later. One made with exploideInStart goes off as it is made and has no fuse; a missile has none
// either (its impact sets it off).
#include "engine/core/Behaviour.h"
#include "engine/scene/FieldCodecs.h"
#include "kit/Explosive.h"

class GrenadeObject : public iw::Behaviour {
 public:
  bool isMissile = false;
  bool exploideInStart = false;
  float fuseTimeAmt = 3.0f;  // seconds of game time
  double startTime = 0.0;    // game time when it was armed
  iw::Handle<iw::kit::Explosive> explosive;

  void awake() override;
  void onEnable() override;
  void update() override;

  static void reflect(iw::FieldList<GrenadeObject>& f) {
    f.field("isMissile", &GrenadeObject::isMissile)
        .field("exploideInStart", &GrenadeObject::exploideInStart)
        .field("fuseTimeAmt", &GrenadeObject::fuseTimeAmt, iw::kSeconds);
  }
};
