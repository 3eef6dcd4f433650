/*
 * Checks what a hit in the game sounds and looks like. The sound test calls play directly and
 * reads the audio device's journal to see what came of it. The effect tests place a wall, cast a
 * ray at it from the origin along +z, hand the hit to ImpactEffects::spawnFor and examine the
 * object that comes back. That call depends on a lookup component in the scene, so a test creates
 * and fills one before it expects an effect, and later shots can reuse the copies that earlier
 * ones left.
 */
#include <gtest/gtest.h>

#include "PickupScene.h"
#include "engine/audio/AudioDevice.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/PreferenceStore.h"
#include "kit/ImpactEffects.h"
#include "kit/PositionalSound.h"
#include "kit/SurfaceMaterial.h"

namespace iw::kit {
namespace {

TEST(PositionalSound, PlaysWithItsSettingsOnlyWhileSoundIsOnAndOnlyWithAClip) {
  Engine engine;
  const AudioClip* clip = engine.audio().clip("reward");
  // The order is volume, blend, pitch, then the near and far ends of the range, as the journal
  // entry checked below spells out.
  PositionalSound sound{0.5f, 0.25f, 1.5f, 2.0f, 40.0f};
  EXPECT_FALSE(sound.play(engine, clip, {1, 2, 3}));  // a fresh profile has sound off
  engine.prefs().setInt("SoundKey", 1);
  EXPECT_FALSE(sound.play(engine, nullptr, {1, 2, 3}));
  EXPECT_TRUE(sound.play(engine, clip, {1, 2, 3}));
  // The two refused calls must leave no entry, so the single one here belongs to the third call.
  ASSERT_EQ(engine.audio().journal().size(), 1u);
  const AudioEvent& shot = engine.audio().journal()[0];
  EXPECT_EQ(shot.kind, AudioEvent::Kind::OneShot);
  EXPECT_EQ(shot.clip, "reward");
  EXPECT_FLOAT_EQ(shot.volume, 0.5f);
  EXPECT_EQ(shot.source, "point (1, 2, 3) blend 0.25 pitch 1.5 range 2 to 40");
}

class ImpactEffectsTest : public ::testing::Test, protected test::PickupScene {
 protected:
  // A surface straight ahead along +z, with a material number when one is given.
  GameObject& surface(float z, int material = -1) {
    GameObject& object = engine.createObject("Wall");
    object.transform().setLocalPosition({0, 0, z});
    // The box is 1 deep around the object, so its near face lies at z - 0.5: a wall at 5 is struck
    // at 4.5.
    object.addComponent<BoxCollider>().size = {4, 4, 1};
    if (material >= 0) object.addComponent<SurfaceMaterial>().TypeOfMaterial = material;
    return object;
  }
  // Returns null when the ray misses or no effect is spawned. The wall is destroyed and a frame
  // run before returning, so the next shot cannot strike an old wall and the effect has to outlive
  // the surface it came from.
  GameObject* shootAt(GameObject& wall) {
    std::optional<RaycastHit> hit = PhysicsWorld::of(engine).raycast({0, 0, 0}, {0, 0, 1});
    EXPECT_TRUE(hit && &hit->gameObject() == &wall);
    GameObject* effect = hit ? ImpactEffects::spawnFor(*hit) : nullptr;
    engine.destroy(wall);
    frame();
    return effect;
  }
};

TEST_F(ImpactEffectsTest, AHitSpawnsTheEffectOfTheSurfacesMaterialOrTheDefaultFacingOutForItsLifetime) {
  EXPECT_EQ(shootAt(surface(5.0f, 3)), nullptr);  // no lookup in the scene yet
  auto& lookup = engine.createObject("ImpactEffects").addComponent<ImpactEffects>();
  lookup.effects = {ImpactEffect{3, Handle<GameObject>(&makeTemplate("RockHit"))},
                    ImpactEffect{8, Handle<GameObject>(&makeTemplate("GlassHit"))}};
  lookup.defaultEffect = Handle<GameObject>(&makeTemplate("DustHit"));

  struct Case {
    int material;
    const char* effect;
  };
  // Material 9 has no entry in the lookup and -1 leaves the wall without a SurfaceMaterial; both
  // must fall back on the default effect.
  for (Case c : {Case{3, "RockHit"}, Case{8, "GlassHit"}, Case{9, "DustHit"}, Case{-1, "DustHit"}}) {
    SCOPED_TRACE(c.material);
    GameObject* effect = shootAt(surface(5.0f, c.material));
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->name(), c.effect);
  }
  Handle<GameObject> last(shootAt(surface(5.0f, 3)));
  ASSERT_TRUE(last);
  EXPECT_NEAR(glm::length(last->transform().position() - Vector3{0, 0, 4.5f}), 0.0f, 1e-4f);
  EXPECT_NEAR(glm::length(last->transform().forward() - Vector3{0, 0, -1}), 0.0f, 1e-4f);
  run(2.1);
  ASSERT_TRUE(last);  // kept for the next hit, out of play
  EXPECT_FALSE(last->activeInHierarchy());
  // The copy still exists, yet find does not return it while it is inactive.
  EXPECT_EQ(engine.find("RockHit"), nullptr);
}

TEST_F(ImpactEffectsTest, AnEffectThatHasGoneIsTakenAgainAsANewOne) {
  auto& lookup = engine.createObject("ImpactEffects").addComponent<ImpactEffects>();
  GameObject& rock = makeTemplate("RockHit");
  rock.addComponent<SurfaceMaterial>().TypeOfMaterial = 5;  // a reflected field the reuse resets
  lookup.effects = {ImpactEffect{3, Handle<GameObject>(&rock)}};
  // Shorter than the 0.6 s waits below, so an effect has run out before the shot that follows such
  // a wait.
  lookup.lifetime = 0.5f;

  GameObject* first = shootAt(surface(5.0f, 3));
  ASSERT_NE(first, nullptr);
  // The copy is altered while the template keeps 5, so finding 5 after the reuse proves that the
  // field was reset.
  first->getComponent<SurfaceMaterial>()->TypeOfMaterial = 9;
  GameObject* overlapping = shootAt(surface(3.0f, 3));  // while the first is still up: a second copy
  EXPECT_NE(overlapping, first);
  run(0.6);
  GameObject* again = shootAt(surface(7.0f, 3));
  EXPECT_TRUE(again == first || again == overlapping);
  EXPECT_EQ(lookup.copiesOf(rock), 2u);
  EXPECT_TRUE(again->activeInHierarchy());
  EXPECT_EQ(again->getComponent<SurfaceMaterial>()->TypeOfMaterial, 5);
  EXPECT_NEAR(glm::length(again->transform().position() - Vector3{0, 0, 6.5f}), 0.0f, 1e-4f);
  EXPECT_EQ(engine.find("RockHit"), again);
  for (int shot = 0; shot < 5; ++shot) {
    run(0.6);
    shootAt(surface(5.0f, 3));
  }
  EXPECT_EQ(lookup.copiesOf(rock), 2u);  // one hit at a time needs no more copies
}

}  // namespace
}  // namespace iw::kit
