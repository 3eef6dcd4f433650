#pragma once
// A panel's entrance animation (slide or fade in) from the user-interface kit: each time the
// behaviour is enabled on a shown panel it plays once, taking `duration` seconds of real time.
// Headless, nothing moves; the count of entrances and whether one is running are what can be seen.
#include "engine/core/Behaviour.h"
#include "engine/scene/FieldCodecs.h"

namespace iw::kit {

class EntranceAnimation : public Behaviour {
 public:
  float duration = 0.4f;

  void onEnable() override;
  int entrances() const { return entrances_; }
  bool playing() const;

  static void reflect(FieldList<EntranceAnimation>& f) {
    f.field("duration", &EntranceAnimation::duration, iw::kSeconds);
  }

 private:
  int entrances_ = 0;
  double endsAt_ = 0.0;  // real time
};

}  // namespace iw::kit
