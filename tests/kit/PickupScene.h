#pragma once
// A small scene for the pickup tests: the kit's types registered (template copies need them), a
// player with an inventory, a trigger body and a main camera, and templates made in code.
#include <string>

#include "engine/core/Engine.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/EngineComponents.h"
#include "engine/world/Camera.h"
#include "kit/KitComponents.h"
#include "kit/PlayerCharacter.h"
#include "support/Frames.h"
#include "support/Ground.h"

namespace iw::kit::test {

struct PickupScene {
  PickupScene() {
    ComponentRegistry& registry = ComponentRegistry::global();
    registerEngineComponents(registry);
    registerKitComponents(registry);
  }

  // The player on level ground at the origin facing +z: tagged "Player", a character controller 2 m
  // tall, the eye camera at 1.6 m.
  PlayerCharacter& addPlayer() {
    iw::test::addGround(engine);
    GameObject& object = engine.createObject("Player");
    object.setTag("Player");
    object.addComponent<CharacterController>().center = {0.0f, 1.0f, 0.0f};
    auto& character = object.addComponent<PlayerCharacter>();
    GameObject& weapons = engine.createObject("Weapons", &object.transform());
    character.inventory = Handle<WeaponInventory>(&weapons.addComponent<WeaponInventory>());
    GameObject& eye = engine.createObject("Eye", &object.transform());
    eye.setTag("MainCamera");
    eye.transform().setLocalPosition({0.0f, 1.6f, 0.0f});
    eye.addComponent<Camera>();
    return character;
  }
  Weapon& addWeapon(PlayerCharacter& player, int number) {
    GameObject& object = engine.createObject("Weapon" + std::to_string(number), &player.inventory->transform());
    auto& weapon = object.addComponent<Weapon>();
    weapon.weaponNumber = number;
    return weapon;
  }
  // An object that only templates copies are made from: it never runs itself.
  GameObject& makeTemplate(const std::string& name) { return engine.createTemplate(name); }

  void frame() { engine.tick(iw::test::kFrameDelta); }
  void run(double seconds) { iw::test::runFor(engine, seconds); }

  Engine engine;
};

}  // namespace iw::kit::test
