#include <gmock/gmock.h>

#include "PhysicsFixture.h"

namespace iw::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class PhysicsEventTest : public PhysicsTest {};

// Repeats `entries` n times.
std::vector<std::string> times(int n, std::vector<std::string> entries) {
  std::vector<std::string> out;
  for (int i = 0; i < n; ++i) out.insert(out.end(), entries.begin(), entries.end());
  return out;
}

TEST_F(PhysicsEventTest, ABodyWalkingThroughATriggerGetsEnterAStayEachStepAndExitOnBothObjects) {
  zone("zone", {0, 0, 0}, 1.0f);
  engine.find("zone")->addComponent<Listener>().setEnabled(false);  // disabled behaviours hear nothing
  // 0.2 m per step from x = -3: overlapping (|x| <= 1.5) from step 8 (x = -1.4) to step 22 (x = 1.4).
  walker("walker", {-3, 0, 0}, {10, 0, 0});

  steps(7);
  EXPECT_THAT(take(), IsEmpty());
  steps(1);
  EXPECT_THAT(take(), ElementsAre("zone.enter:walker", "walker.enter:zone"));
  steps(14);
  EXPECT_EQ(take(), times(14, {"zone.stay:walker", "walker.stay:zone"}));
  steps(1);
  EXPECT_THAT(take(), ElementsAre("zone.exit:walker", "walker.exit:zone"));
  steps(10);
  EXPECT_THAT(take(), IsEmpty());
}

TEST_F(PhysicsEventTest, TimeScaleZeroRunsNoStepsSoNothingMovesOrMeets) {
  zone("zone", {0, 0, 0}, 1.0f);
  auto& w = walker("walker", {0, 0, 0}, {1, 0, 0});
  engine.setTimeScale(0.0f);
  frames(30);
  EXPECT_THAT(take(), IsEmpty());
  EXPECT_EQ(w.transform().position(), Vector3(0, 0, 0));
  engine.setTimeScale(1.0f);
  steps(1);
  EXPECT_THAT(take(), ElementsAre("zone.enter:walker", "walker.enter:zone"));
}

TEST_F(PhysicsEventTest, BodiesMoveByVelocityAndTurnUnlessRotationIsFrozen) {
  auto& turning = walker("turning", {0, 0, 0}, {1, 2, 0});
  auto& frozen = walker("frozen", {10, 0, 0}, {0, 0, -1});
  turning.getComponent<Rigidbody>()->angularVelocity = {0, 90, 0};
  frozen.getComponent<Rigidbody>()->angularVelocity = {0, 90, 0};
  frozen.getComponent<Rigidbody>()->freezeRotation = true;
  steps(50);  // one second
  EXPECT_NEAR(glm::distance(turning.transform().position(), Vector3(1, 2, 0)), 0.0f, 1e-4f);
  EXPECT_NEAR(glm::distance(frozen.transform().position(), Vector3(10, 0, -1)), 0.0f, 1e-4f);
  EXPECT_NEAR(math::angle(turning.transform().rotation(), math::euler({0, 90, 0})), 0.0f, 0.01f);
  EXPECT_EQ(frozen.transform().rotation(), Quaternion(1, 0, 0, 0));
}

TEST_F(PhysicsEventTest, PairsNeedABodyAndTwoOfOneBodyNeverMeet) {
  // A trigger zone overlapping level geometry: neither moves, so neither hears of the other.
  zone("zone", {0, 0, 0}, 2.0f);
  place<BoxCollider>("floor", {0, -1, 0}).size = {10, 1, 10};
  // A body whose own trigger covers its child's collider, away from everything else.
  auto& body = walker("body", {50, 0, 0}, {0, 0, 0}, 3.0f);
  body.isTrigger = true;
  place<SphereCollider>("arm", {1, 0, 0}, &body.transform());
  steps(3);
  EXPECT_THAT(take(), IsEmpty());
  // Bodies meet the zone, the floor and each other once, even with zero velocity.
  walker("still", {0, -0.2f, 0}, {0, 0, 0}, 0.5f);
  walker("other", {0.5f, -0.2f, 0}, {0, 0, 0}, 0.5f);
  steps(1);
  EXPECT_THAT(take(), ElementsAre("zone.enter:still", "still.enter:zone", "zone.enter:other", "other.enter:zone",
                                  "floor.hit:still", "still.hit:floor", "floor.hit:other", "other.hit:floor",
                                  "still.hit:other", "other.hit:still"));
  steps(1);
  EXPECT_EQ(take(), times(1, {"zone.stay:still", "still.stay:zone", "zone.stay:other", "other.stay:zone"}));
}

TEST_F(PhysicsEventTest, ExitsComeBeforeEntersAndEachKindGoesInJoinOrder) {
  // The walker jumps 0.4 m per step: from x = 0.9 (inside "left" only) to x = 1.3 (inside "right"
  // only). "right" joined first, so only the exits-first rule puts left's exit ahead of its enter.
  zone("right", {2.2f, 0, 0}, 1.0f);
  zone("left", {0, 0, 0}, 1.0f);
  zone("wide", {1, 0, 0}, 5.0f);
  walker("walker", {0.5f, 0, 0}, {20, 0, 0}, 0.05f);
  steps(1);  // x = 0.9
  EXPECT_THAT(take(), ElementsAre("left.enter:walker", "walker.enter:left", "wide.enter:walker", "walker.enter:wide"));
  steps(1);  // x = 1.3
  EXPECT_THAT(take(), ElementsAre("left.exit:walker", "walker.exit:left", "right.enter:walker", "walker.enter:right",
                                  "wide.stay:walker", "walker.stay:wide"));
}

TEST_F(PhysicsEventTest, IgnoredPairsStaySilentButRaysStillSeeThem) {
  auto& z = zone("zone", {0, 0, 0}, 1.0f);
  auto& w = walker("walker", {0, 0, 0}, {0, 0, 0});
  steps(1);
  take();
  world().ignoreCollision(z, w);
  EXPECT_TRUE(world().isCollisionIgnored(w, z));
  steps(1);
  EXPECT_THAT(take(), ElementsAre("zone.exit:walker", "walker.exit:zone"));  // ignoring ends the pair
  steps(5);
  EXPECT_THAT(take(), IsEmpty());
  auto hit = world().raycast({0, 0, -5}, {0, 0, 1}, 10.0f, PhysicsWorld::kAllLayers, true);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, &z);

  world().ignoreCollision(z, w, false);
  steps(1);
  EXPECT_THAT(take(), ElementsAre("zone.enter:walker", "walker.enter:zone"));
}

TEST_F(PhysicsEventTest, DisabledCollidersAndInactiveObjectsTakeNoPart) {
  zone("zone", {0, 0, 0}, 1.0f).setEnabled(false);
  walker("hidden", {0, 0, 0}, {0, 0, 0}).gameObject().setActive(false);
  walker("walker", {0.9f, 0, 0}, {0, 0, 0});  // overlaps both, but the ray along z misses it
  steps(3);
  EXPECT_THAT(take(), IsEmpty());
  EXPECT_FALSE(world().raycast({0, 0, -5}, {0, 0, 1}, 10.0f, PhysicsWorld::kAllLayers, true));

  engine.find("zone")->getComponent<SphereCollider>()->setEnabled(true);
  steps(1);
  EXPECT_THAT(take(), ElementsAre("walker.enter:zone", "zone.enter:walker"));  // the zone joined last
  EXPECT_EQ(world().raycast({0, 0, -5}, {0, 0, 1}, 10.0f, PhysicsWorld::kAllLayers, true)->collider,
            engine.find("zone")->getComponent<SphereCollider>());
}

// Ways a collider leaves while it overlaps a trigger, and what is heard. The exit is delivered at
// once; on a deactivated object no behaviour is active any more, so only the zone hears it, while an
// object being destroyed is still active and its behaviours hear it too.
struct LeaveCase {
  const char* name;
  std::function<void(Engine&, Collider&)> leave;
  std::vector<std::string> heard;
};

class PhysicsLeaveTest : public PhysicsTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(PhysicsLeaveTest, LeavingDeliversTheExitOnce) {
  zone("zone", {0, 0, 0}, 1.0f);
  GameObject& parent = engine.createObject("parent");
  auto& w = place<SphereCollider>("walker", {0, 0, 0}, &parent.transform());
  w.gameObject().addComponent<Rigidbody>();
  steps(1);
  take();
  GetParam().leave(engine, w);
  EXPECT_EQ(take(), GetParam().heard);
  steps(3);
  EXPECT_THAT(take(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Ways, PhysicsLeaveTest,
                         ::testing::Values(LeaveCase{"ColliderDisabled",
                                                     [](Engine&, Collider& c) { c.setEnabled(false); },
                                                     {"zone.exit:walker", "walker.exit:zone"}},
                                           LeaveCase{"ObjectDeactivated",
                                                     [](Engine&, Collider& c) { c.gameObject().setActive(false); },
                                                     {"zone.exit:walker"}},
                                           LeaveCase{"ParentDeactivated",
                                                     [](Engine&, Collider& c) {
                                                       c.transform().parent()->gameObject().setActive(false);
                                                     },
                                                     {"zone.exit:walker"}},
                                           // Destruction waits for the end of the frame, whose step still sees the
                                           // pair; as with deactivation, only the partner hears the exit, the departing
                                           // object's behaviours are already disabled.
                                           LeaveCase{"ObjectDestroyed",
                                                     [](Engine& e, Collider& c) {
                                                       e.destroy(c.gameObject());
                                                       e.tick(e.time().fixedDeltaTime);
                                                     },
                                                     {"zone.stay:walker", "walker.stay:zone", "zone.exit:walker"}},
                                           LeaveCase{"BodyRemovedSoThePairIsStatic",
                                                     [](Engine& e, Collider& c) {
                                                       c.getComponent<Rigidbody>()->setEnabled(false);
                                                       e.tick(e.time().fixedDeltaTime);
                                                     },
                                                     {"zone.exit:walker", "walker.exit:zone"}}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(PhysicsEventTest, AColliderTakenAwayInsideAnEnterGetsItsExitButNoEnter) {
  auto& z = zone("zone", {0, 0, 0}, 1.0f);
  walker("coin", {0, 0, 0}, {0, 0, 0});
  z.getComponent<Listener>()->onEnter = [](Collider& other) { other.setEnabled(false); };
  steps(1);
  // The coin's side would have come second; it left before its turn, so it hears only the exit.
  EXPECT_THAT(take(), ElementsAre("zone.enter:coin", "zone.exit:coin", "coin.exit:zone"));
  steps(3);
  EXPECT_THAT(take(), IsEmpty());
}

TEST_F(PhysicsEventTest, CollisionEnterComesOncePerContactStartWithThePointAndNormal) {
  place<BoxCollider>("wall", {0, 0, 0}).size = {2, 2, 2};
  // 0.1 m per step from x = -2.05: first touch at step 6 (x = -1.45, 0.05 m deep in the face x = -1).
  auto& ball = walker("ball", {-2.05f, 0, 0}, {5, 0, 0});
  steps(5);
  EXPECT_THAT(take(), IsEmpty());
  steps(1);
  EXPECT_THAT(take(), ElementsAre("wall.hit:ball", "ball.hit:wall"));
  const Collision& seenByBall = ball.getComponent<Listener>()->collisions.at(0);
  const Collision& seenByWall = engine.find("wall")->getComponent<Listener>()->collisions.at(0);
  EXPECT_EQ(seenByBall.collider->gameObject().name(), "wall");
  EXPECT_NEAR(glm::distance(seenByBall.normal, Vector3(-1, 0, 0)), 0.0f, 1e-5f);
  EXPECT_NEAR(glm::distance(seenByWall.normal, Vector3(1, 0, 0)), 0.0f, 1e-5f);
  EXPECT_GE(seenByBall.point.x, -1.0f);
  EXPECT_LE(seenByBall.point.x, -0.95f);
  EXPECT_NEAR(glm::length(Vector2(seenByBall.point.y, seenByBall.point.z)), 0.0f, 1e-5f);

  steps(40);  // through the wall and out (no solver stops it)
  EXPECT_THAT(take(), IsEmpty());
  ball.getComponent<Rigidbody>()->velocity = {-5, 0, 0};
  steps(40);
  EXPECT_THAT(take(), ElementsAre("wall.hit:ball", "ball.hit:wall"));
}

TEST_F(PhysicsEventTest, ABodysColliderTurnedSolidEndsItsTriggerPairAndStartsAContact) {
  place<BoxCollider>("box", {0, 0, 0});
  auto& w = walker("walker", {0.5f, 0, 0}, {0, 0, 0});
  w.isTrigger = true;
  steps(1);
  EXPECT_THAT(take(), ElementsAre("box.enter:walker", "walker.enter:box"));
  w.isTrigger = false;  // a body's colliders are read every step
  steps(1);
  EXPECT_THAT(take(), ElementsAre("box.exit:walker", "walker.exit:box", "box.hit:walker", "walker.hit:box"));
}

TEST_F(PhysicsEventTest, TwoDimensionalCollidersMeetOnlyEachOtherInTheXYPlane) {
  auto& flat = zone("flat", {0, 0, 0}, 1.0f);
  flat.is2D = true;
  walker("solid", {0, 0, 0}, {0, 0, 0});
  auto& sprite = walker("sprite", {0.5f, 0, 7}, {0, 0, 0});  // z plays no part in 2D
  sprite.is2D = true;
  steps(1);
  EXPECT_THAT(take(), ElementsAre("flat.enter:sprite", "sprite.enter:flat"));
  std::vector<RaycastHit> hits = world().raycastAll({0, 0, -5}, {0, 0, 1}, 10.0f, PhysicsWorld::kAllLayers, true);
  ASSERT_EQ(hits.size(), 1u);  // rays are 3D
  EXPECT_EQ(hits[0].gameObject().name(), "solid");
}

TEST_F(PhysicsEventTest, ColliderOfAChildMovesWithTheBodyAbove) {
  zone("zone", {0, 0, 0}, 1.0f);
  GameObject& body = engine.createObject("body");
  body.transform().setLocalPosition({-3, 0, 0});
  auto& rb = body.addComponent<Rigidbody>();
  rb.velocity = {10, 0, 0};
  auto& child = place<SphereCollider>("child", {0, 2, 0}, &body.transform());
  child.radius = 0.5f;
  EXPECT_EQ(child.attachedRigidbody(), &rb);
  zone("high", {0, 2, 0}, 1.0f);
  steps(8);  // body at x = -1.4: only the child, 2 m above it, reaches "high"
  EXPECT_THAT(take(), ElementsAre("child.enter:high", "high.enter:child"));
}

}  // namespace
}  // namespace iw::test
