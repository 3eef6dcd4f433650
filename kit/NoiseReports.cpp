#include "kit/NoiseReports.h"

#include "engine/Engine.h"

namespace iw::kit {

NoiseReports& NoiseReports::of(Engine& engine) { return engine.service<NoiseReports>(); }

void NoiseReports::report(Vector3 position, float loudness, Handle<GameObject> maker) {
  ring_[next_ % kCapacity] = Noise{position, loudness, maker, engine_.time().time};
  ++next_;
}

}  // namespace iw::kit
