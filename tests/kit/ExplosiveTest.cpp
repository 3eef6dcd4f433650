/*
 * Sets off one explosive at the origin and checks who is hurt and by how much. The expected damage
 * falls in a straight line from 120 at the centre to nothing at 6 m.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "kit/BodyPart.h"
#include "kit/Explosive.h"
#include "kit/PlayerCharacter.h"

namespace iw::kit {
namespace {

TEST(Explosive, HurtsEachReceiverInRangeOnceWithDamageFallingToTheEdge) {
  Engine engine;
  // Each fighter carries a body capsule and a head sphere, and the head leads to the same
  // CharacterDamage through its BodyPart, so a blast that counted colliders would hurt it twice.
  auto fighterAt = [&](const char* name, Vector3 at) -> CharacterDamage& {
    GameObject& object = engine.createObject(name);
    object.transform().setLocalPosition(at);
    object.addComponent<CapsuleCollider>();
    GameObject& head = engine.createObject("Head", &object.transform());
    head.transform().setLocalPosition({0, 0.8f, 0});
    head.addComponent<SphereCollider>().radius = 0.2f;
    auto& damage = object.addComponent<CharacterDamage>();
    damage.hitPoints = 500.0f;
    head.addComponent<BodyPart>().character = Handle<CharacterDamage>(&damage);
    return damage;
  };
  CharacterDamage& close = fighterAt("close", {1.5f, 0, 0});
  CharacterDamage& far = fighterAt("far", {0, 0, 9});
  GameObject& playerObject = engine.createObject("Player");
  playerObject.transform().setLocalPosition({-3, 0, 0});
  playerObject.addComponent<CapsuleCollider>();
  auto& player = playerObject.addComponent<PlayerCharacter>();
  GameObject& barrel = engine.createObject("Barrel");
  auto& explosive = barrel.addComponent<Explosive>();
  Handle<GameObject> barrelHandle(&barrel);
  engine.tick(1.0 / 60.0);

  // The two are the close fighter and the player; the far one, at 9 m, is out of reach.
  EXPECT_EQ(explosive.explode(), 2);
  ASSERT_EQ(close.hitCount(), 1u);  // its two colliders count once
  // At 1.5 m of 6 a quarter is lost, which leaves 90.
  EXPECT_NEAR(close.hit(0).info.amount, 120.0f * (1.0f - 1.5f / 6.0f), 1e-3f);
  EXPECT_TRUE(close.hit(0).info.explosion);
  EXPECT_EQ(far.hitCount(), 0u);
  // At 3 m half the damage is left, so the player drops from 100 to 40.
  EXPECT_NEAR(player.hitPoints, 100.0f - 120.0f * 0.5f, 1e-3f);
  engine.tick(1.0 / 60.0);
  EXPECT_FALSE(barrelHandle);
}

}  // namespace
}  // namespace iw::kit
