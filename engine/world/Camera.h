#pragma once
// A camera as the game drives it: on or off, which layers it shows, its field of view. Headless,
// nothing is rendered. The main camera is the first enabled camera on an object tagged "MainCamera".
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/scene/FieldCodecs.h"

namespace iw {

class Camera final : public Behaviour {
 public:
  static constexpr std::uint32_t kEverything = 0xffffffffu;

  std::uint32_t cullingMask = kEverything;  // bit n shows layer n
  float fieldOfView = 60.0f;                // vertical, degrees

  static Camera* main(const Engine& engine);

  static void reflect(FieldList<Camera>& f) {
    f.field("cullingMask", &Camera::cullingMask).field("fieldOfView", &Camera::fieldOfView);
  }
};

}  // namespace iw
