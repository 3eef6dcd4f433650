/*
 * Checks that world poses and collider shapes kept between reads never lag behind a change to the
 * object itself or to an ancestor. Each test reads a value so that it is kept, changes something,
 * then reads again and compares with a value worked out anew. The helpers supply that value for
 * transforms, while the collider test uses literals and transformPoint.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/SphereCollider.h"

namespace iw {
namespace {

// The world values worked out afresh from the local ones, climbing to the root.
Vector3 climbedPosition(const Transform& t) {
  // Takes one step itself and leaves the rest of the climb to the parent's transformPoint, while
  // the two helpers below recurse. A root's local position is already its world position.
  return t.parent() ? t.parent()->transformPoint(t.localPosition()) : t.localPosition();
}
Quaternion climbedRotation(const Transform& t) {
  // The parent's rotation stands on the left. Quaternion products do not commute, so swapping the
  // factors would give another rotation.
  return t.parent() ? climbedRotation(*t.parent()) * t.localRotation() : t.localRotation();
}
Vector3 climbedScale(const Transform& t) {
  // Scales are multiplied down the chain with no regard to the rotations between levels, which is
  // the value lossyScale is held to.
  return t.parent() ? climbedScale(*t.parent()) * t.localScale() : t.localScale();
}

// A kept world pose is what a climb gives, exactly, after a change anywhere above it: each change
// is made after the poses were read (and kept), then every level is read again.
TEST(TransformTest, KeptWorldPosesFollowEveryChangeAbove) {
  Engine engine;
  GameObject& root = engine.createObject("root");
  GameObject& middle = engine.createObject("middle", &root.transform());
  GameObject& leaf = engine.createObject("leaf", &middle.transform());
  GameObject& other = engine.createObject("other");
  // A pose away from the identity makes the later move of middle under this object a real change
  // of frame.
  other.transform().setLocalPosition({-4, 1, 9});
  other.transform().setLocalRotation(math::euler({10, 20, 30}));
  leaf.transform().setLocalPosition({0.5f, 1, 2});
  // The changes run in this order on the same objects and nothing is reset between them. Moving
  // the other object, for example, reaches middle and leaf only because the entry before it put
  // middle there. A new entry must fit the state left by those above it.
  const std::vector<std::pair<std::string, std::function<void()>>> changes = {
      {"root moves",
       [&] {
         root.transform().setLocalPosition({3, 0, -1});
       }},
      {"root turns",
       [&] {
         root.transform().setLocalRotation(math::euler({0, 37, 0}));
       }},
      {"root grows",
       [&] {
         root.transform().setLocalScale({2, 1, 0.5f});
       }},
      {"middle moves in the world",
       [&] {
         middle.transform().setPosition({1, 2, 3});
       }},
      {"middle turns in the world",
       [&] {
         middle.transform().setRotation(math::euler({15, 0, 5}));
       }},
      {"middle rotates",
       [&] {
         middle.transform().rotate({0, 90, 0});
       }},
      {"middle goes under another", [&] { middle.transform().setParent(&other.transform()); }},
      {"the other one moves",
       [&] {
         other.transform().setLocalPosition({7, -2, 0});
       }},
      {"middle goes to the root, keeping its place", [&] { middle.transform().setParent(nullptr); }},
      {"leaf moves",
       [&] {
         leaf.transform().setLocalPosition({-1, 0, 4});
       }},
  };
  for (const auto& [what, change] : changes) {
    // These reads make each level keep its pose before the change. Without them a stale pose could
    // go unnoticed, because the first read afterwards might be the one that computes it.
    for (GameObject* object : {&root, &middle, &leaf}) object->transform().position();
    change();
    for (GameObject* object : {&root, &middle, &leaf, &other}) {
      const Transform& t = object->transform();
      // The comparison is exact, with no tolerance, so the kept value has to come from the same
      // arithmetic in the same order as the climb.
      EXPECT_EQ(t.position(), climbedPosition(t)) << what << ": " << object->name();
      EXPECT_EQ(t.rotation(), climbedRotation(t)) << what << ": " << object->name();
      EXPECT_EQ(t.lossyScale(), climbedScale(t)) << what << ": " << object->name();
    }
  }
}

// A collider's shape, kept between reads, follows its object's ancestors and its own centre.
TEST(TransformTest, AColliderShapeFollowsItsAncestorsAndCentre) {
  Engine engine;
  GameObject& root = engine.createObject("root");
  GameObject& part = engine.createObject("part", &root.transform());
  auto& sphere = part.addComponent<SphereCollider>();
  sphere.center = {0, 1, 0};
  // Besides checking the start, this read makes the collider keep a shape that the root's move
  // must then outdate.
  EXPECT_EQ(sphere.worldShape().center(), Vector3(0, 1, 0));
  root.transform().setLocalPosition({5, 0, 0});
  EXPECT_EQ(sphere.worldShape().center(), Vector3(5, 1, 0));
  root.transform().setLocalRotation(math::euler({0, 0, 90}));
  // A quarter turn leaves small rounding residues, so the expected centre comes from
  // transformPoint and not from a literal.
  EXPECT_EQ(sphere.worldShape().center(), part.transform().transformPoint(sphere.center));
  // No transform changes here, so watching the ancestors alone would not be enough to refresh the
  // shape.
  sphere.center = {0, 2, 0};
  EXPECT_EQ(sphere.worldShape().center(), part.transform().transformPoint(sphere.center));
}

}  // namespace
}  // namespace iw
