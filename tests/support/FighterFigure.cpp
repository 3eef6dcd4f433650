/*
 * Builds fighters and walls from plain colliders so that tests can aim at known shapes. Both body
 * parts refer to the root's one damage component, so hits on either draw on the same hit points.
 */
#include "support/FighterFigure.h"

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "kit/BodyPart.h"
#include "kit/CharacterDamage.h"

namespace iw::test {

GameObject& makeFighterFigure(Engine& engine, const std::string& name, Vector3 position, int side, float hitPoints) {
  GameObject& root = engine.createObject(name);
  root.transform().setLocalPosition(position);
  auto& body = root.addComponent<CapsuleCollider>();
  body.radius = 0.35f;
  body.height = 1.5f;
  // Half the height, so `position` marks the ground below the figure and not its middle.
  body.center = {0, 0.75f, 0};
  auto& damage = root.addComponent<kit::CharacterDamage>();
  damage.side = side;
  damage.hitPoints = hitPoints;
  GameObject& torso = engine.createObject("Torso", &root.transform());
  auto& torsoShape = torso.addComponent<CapsuleCollider>();
  // Slightly wider than the root capsule (0.38 against 0.35), so a level shot from the side meets
  // the torso first.
  torsoShape.radius = 0.38f;
  torsoShape.height = 1.56f;
  torsoShape.center = {0, 0.78f, 0};
  torso.addComponent<kit::BodyPart>().character = Handle<kit::CharacterDamage>(&damage);
  torso.setTag("Flesh");
  GameObject& head = engine.createObject("Head", &root.transform());
  // With a radius of 0.22 the head reaches from 1.48 to 1.92 above the root.
  head.transform().setLocalPosition({0, 1.7f, 0});
  head.addComponent<SphereCollider>().radius = 0.22f;
  auto& headPart = head.addComponent<kit::BodyPart>();
  headPart.character = Handle<kit::CharacterDamage>(&damage);
  headPart.isHead = true;
  headPart.damageFactor = 2.0f;
  head.setTag("Flesh");
  return root;
}

void makeWall(Engine& engine, Vector3 centre, Vector3 size) {
  GameObject& object = engine.createObject("Wall");
  object.transform().setLocalPosition(centre);
  object.addComponent<BoxCollider>().size = size;
}

void moveFigure(Engine& engine, GameObject& object, Vector3 position) {
  object.transform().setPosition(position);
  // Without this, a query made before the next frame could still find the figure at its old place.
  PhysicsWorld::of(engine).syncTransforms();
}

}  // namespace iw::test
