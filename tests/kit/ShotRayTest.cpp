/*
 * Fires single shot rays at targets and checks where they land, what they cost and what can be
 * heard of them. The helper aimed builds a shot the way a fighter does: a cone is worked out from
 * skill, distance and speed, and the direction is scattered inside it with the engine's random
 * numbers. Calling fire then does the rest at once, applying damage, playing sounds and reporting
 * the noise. Targets are given a tick of the engine after they are created and before they are
 * shot at.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/prefs/PreferenceStore.h"
#include "kit/CharacterDamage.h"
#include "kit/NoiseReports.h"
#include "kit/PlayerBodyPart.h"
#include "kit/PlayerCharacter.h"
#include "kit/ShotRay.h"
#include "support/FighterFigure.h"
#include "support/Frames.h"

namespace iw::kit {
namespace {

class ShotRayTest : public ::testing::Test {
 protected:
  // A shot from a fighter's muzzle at `from` aimed at `at`, scattered as a fighter of `skillSpread`
  // moving at `speed` would scatter it.
  ShotRay aimed(Vector3 from, Vector3 at, float skillSpread, float speed = 0.0f) {
    ShotRay shot;
    shot.origin = from;
    float cone = ShotRay::cone(skillSpread, glm::length(at - from), speed);
    shot.direction = ShotRay::scatter(engine.random(), at - from, cone);
    shot.damage.amount = 1.0f;
    shot.damage.attacker = Handle<GameObject>(shooter);
    return shot;
  }
  Engine engine;
  // Declared after the engine because its initializer uses it; members are initialized in the
  // order they are declared.
  GameObject* shooter = &engine.createObject("Shooter");
};

TEST_F(ShotRayTest, AFightersShotsMissMoreTheFartherTheTargetAndTheFasterTheShooterMoves) {
  // A fixed seed makes the scatter, and so the hit rates, repeat from run to run.
  engine.random().seed(7);
  constexpr int kShots = 400;
  struct Case {
    float distance, speed;
  };
  // The last case repeats the 20 m one with a moving shooter, so rates[4] is compared with
  // rates[2] and not with its neighbour.
  const Case cases[] = {{3, 0}, {10, 0}, {20, 0}, {35, 0}, {20, 3}};
  std::vector<float> rates;
  for (const Case& c : cases) {
    GameObject& target = test::makeFighterFigure(engine, "Target", {0, 0, c.distance}, 1);
    engine.tick(test::kFrameDelta);
    auto* damage = target.getComponent<CharacterDamage>();
    int hits = 0;
    for (int i = 0; i < kShots; ++i) {
      std::size_t before = damage->hitCount();
      aimed({0, 1.4f, 0}, {0, 1.2f, c.distance}, 1.5f, c.speed).fire(engine);
      // A shot counts once at most, however many hits it may add to the figure.
      hits += damage->hitCount() > before ? 1 : 0;
    }
    rates.push_back(static_cast<float>(hits) / kShots);
    // The old target has to be gone before the next, or it would stand in the line of fire and
    // take the shots meant for the one behind.
    engine.destroy(target);
    engine.tick(test::kFrameDelta);
  }
  EXPECT_GE(rates[0], 0.95f) << "point blank hardly misses";
  EXPECT_GT(rates[0], rates[1]);
  EXPECT_GT(rates[1], rates[2]);
  EXPECT_GT(rates[2], rates[3]);
  EXPECT_LE(rates[3], 0.3f) << "long range mostly misses";
  EXPECT_LT(rates[4], rates[2] * 0.8f) << "moving at 3 m/s spoils the aim at 20 m";
  float skilled = ShotRay::cone(0.5f, 20.0f, 0.0f), unskilled = ShotRay::cone(3.0f, 20.0f, 0.0f);
  EXPECT_LT(skilled, unskilled);
}

TEST_F(ShotRayTest, AHitOnThePlayersHeadDoesHeadDamageAndOnTheBodyBodyDamage) {
  GameObject& playerObject = engine.createObject("Player");
  playerObject.transform().setLocalPosition({0, 0, 10});
  auto& player = playerObject.addComponent<PlayerCharacter>();
  player.hitPoints = player.maximumHitpoints = 100.0f;
  auto& own = playerObject.addComponent<CapsuleCollider>();  // the player's own collider, no part on it
  own.radius = 0.3f;
  own.height = 1.4f;
  // The capsule reaches from y 0 to 1.4 and the head sphere from 1.48 to 1.92. They do not
  // overlap, so the level shots at 1.7 and 0.7 each meet just one of them.
  own.center = {0, 0.7f, 0};
  GameObject& head = engine.createObject("Head", &playerObject.transform());
  head.transform().setLocalPosition({0, 1.7f, 0});
  head.addComponent<SphereCollider>().radius = 0.22f;
  auto& headPart = head.addComponent<PlayerBodyPart>();
  headPart.player = Handle<PlayerCharacter>(&player);
  headPart.isHead = true;
  headPart.damageFactor = 2.5f;
  engine.tick(test::kFrameDelta);

  struct Case {
    float height, expectedHitPoints;
  };
  // Each shot deals 10: the head takes it 2.5 times over, the body once.
  for (const Case& c : {Case{1.7f, 75.0f}, Case{0.7f, 65.0f}}) {
    ShotRay shot = aimed({0, c.height, 0}, {0, c.height, 10}, 0.0f);
    shot.damage.amount = 10.0f;
    ASSERT_TRUE(shot.fire(engine).has_value());
    EXPECT_FLOAT_EQ(player.hitPoints, c.expectedHitPoints) << "shot at height " << c.height;
  }
}

TEST_F(ShotRayTest, TheShotAndTheHitSoundWhereTheyHappenAndTheShotIsANoise) {
  engine.prefs().setInt("SoundKey", 1);
  GameObject& target = test::makeFighterFigure(engine, "Target", {0, 0, 8}, 1);
  engine.tick(test::kFrameDelta);
  ShotRay shot = aimed({0, 1, 0}, {0, 1, 8}, 0.0f);
  shot.fireSound = engine.audio().clip("gun_shot");
  shot.hitSound = engine.audio().clip("hurt");
  // Remembers where the reports stand, so that reading from here on yields only what this shot
  // adds.
  std::uint64_t noisesBefore = NoiseReports::of(engine).next();
  std::optional<RaycastHit> hit = shot.fire(engine);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(target.getComponent<CharacterDamage>()->hitCount(), 1u);
  // A reference, not a copy, so the size check at the end sees anything the second shot would have
  // added.
  const auto& journal = engine.audio().journal();
  ASSERT_EQ(journal.size(), 2u);
  EXPECT_EQ(journal[0].clip, "gun_shot");
  EXPECT_TRUE(journal[0].source.starts_with("point (0, 1, 0)")) << journal[0].source;
  EXPECT_EQ(journal[1].clip, "hurt");
  // The hit sounds where the ray meets the figure's near side, about 0.38 in front of its centre
  // at z 8.
  EXPECT_TRUE(journal[1].source.starts_with("point (0, 1, 7.62")) << journal[1].source;
  ASSERT_EQ(NoiseReports::of(engine).next(), noisesBefore + 1);
  int heard = 0;
  NoiseReports::of(engine).since(noisesBefore, [&](const NoiseReports::Noise& noise) {
    EXPECT_EQ(noise.maker.get(), shooter);
    ++heard;
    return true;
  });
  EXPECT_EQ(heard, 1);

  ShotRay wide = aimed({0, 1.5f, 0}, {0, 1.5f, -8}, 0.0f);  // into nothing: no hit, no hit sound
  // No fire sound is set on this shot, so any new journal entry would have to be the hit sound.
  wide.hitSound = engine.audio().clip("hurt");
  EXPECT_FALSE(wide.fire(engine).has_value());
  EXPECT_EQ(journal.size(), 2u);
}

}  // namespace
}  // namespace iw::kit
