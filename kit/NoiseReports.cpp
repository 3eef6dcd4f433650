/*
 * Works out which side made a noise and writes noises into the ring that since() reads back.
 */
#include "kit/NoiseReports.h"

#include "engine/core/Engine.h"
#include "kit/CharacterDamage.h"
#include "kit/PlayerCharacter.h"

namespace iw::kit {

NoiseReports& NoiseReports::of(Engine& engine) { return engine.service<NoiseReports>(); }

int NoiseReports::sideOf(const GameObject* maker) {
  if (!maker) return kNoSide;
  if (const auto* fighter = maker->getComponent<CharacterDamage>()) return fighter->side;
  return maker->getComponent<PlayerCharacter>() ? 1 : kNoSide;
}

void NoiseReports::report(Vector3 position, float loudness, Handle<GameObject> maker, int side) {
  // next_ keeps counting past the ring's size: noise 130 goes to slot 2, over noise 2.
  ring_[next_ % kCapacity] = Noise{position, loudness, maker, side, engine_.time().time};
  ++next_;
}

}  // namespace iw::kit
