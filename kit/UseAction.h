#pragma once
// The player's use action: when the touch button "Use" goes down, a ray from the main camera along
// its view finds the nearest solid thing within reach; when that is tagged "Usable", it is sent the
// message "PickUpItem" (every component of it that has that method is called).
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/scene/FieldCodecs.h"

namespace iw::kit {

class UseAction : public Behaviour {
 public:
  static constexpr const char* kButton = "Use";

  float reach = 2.5f;                     // units from the camera
  std::uint32_t layerMask = 0xffffffffu;  // what the ray can hit

  void update() override;
  // Casts the use ray now; returns the object told to pick itself up, or null.
  GameObject* use();

  static void reflect(FieldList<UseAction>& f) {
    f.field("reach", &UseAction::reach).field("layerMask", &UseAction::layerMask);
  }
};

}  // namespace iw::kit
