/*
 * Checks how the main camera is chosen from tags and enabled state, and how long a particle effect
 * counts as playing as game time passes.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/world/Camera.h"
#include "engine/world/ParticleEffect.h"

namespace iw::test {
namespace {

TEST_F(EngineTest, TheMainCameraIsTheFirstEnabledOneTaggedMainCamera) {
  GameObject& off = engine.createObject("off");
  off.setTag("MainCamera");
  off.addComponent<Camera>().setEnabled(false);
  engine.createObject("untagged").addComponent<Camera>();
  GameObject& on = engine.createObject("on");
  on.setTag("MainCamera");
  Camera& camera = on.addComponent<Camera>();
  EXPECT_EQ(Camera::main(engine), &camera);
  // With this object inactive no candidate is left: one camera is disabled and the other has no
  // tag.
  on.setActive(false);
  EXPECT_EQ(Camera::main(engine), nullptr);
}

TEST_F(EngineTest, AParticleEffectPlaysForItsDurationOfGameTimeUnlessItLoops) {
  ParticleEffect& dust = engine.createObject("dust").addComponent<ParticleEffect>();
  dust.duration = 0.5f;
  dust.play();
  engine.setTimeScale(0.5f);
  // At half speed 0.9 seconds are 0.45 of game time, short of the 0.5 duration; the next 0.2 bring
  // it to 0.55.
  runFor(0.9);
  EXPECT_TRUE(dust.isPlaying());
  runFor(0.2);
  EXPECT_FALSE(dust.isPlaying());
  dust.loop = true;
  dust.play();
  runFor(5.0);
  EXPECT_TRUE(dust.isPlaying());
  dust.gameObject().setActive(false);
  EXPECT_FALSE(dust.isPlaying());
}

}  // namespace
}  // namespace iw::test
