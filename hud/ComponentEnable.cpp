/*
 * Reads the sound switch only on enabling; a missing sound manager counts as off, and an absent
 * player or animator is skipped.
 */
#include "hud/ComponentEnable.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/world/Animator.h"
#include "startup/OrbelSoundManager.h"

void ComponentEnable::onEnable() {
  auto sound = OrbelSoundManager::Instance();
  bool on = sound && sound->isSoundON();
  if (auto* player = getComponent<iw::AudioPlayer>()) player->setEnabled(on);
  if (auto* animator = getComponent<iw::Animator>()) animator->setEnabled(on);
}
