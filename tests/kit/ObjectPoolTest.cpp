/*
 * Drives the object pool the way a running scene does: copies are taken, handed back, refused for
 * unknown registrations, and recovered from an object that is about to go. The pool built by
 * makePool has two registrations, and take, giveBack and available all address them counting from
 * 1. What is parked shows up as inactive children of the pool's own object, so the tests check the
 * hierarchy as well as the counts. The arrow tests follow the other outcome, where an attached
 * object is let go to fall instead of being parked.
 */
#include <gmock/gmock.h>

#include "PickupScene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "kit/Arrow.h"
#include "kit/Decal.h"
#include "kit/FreePooledObjects.h"
#include "kit/HealthKitPickup.h"
#include "kit/ObjectPool.h"
#include "kit/PooledObject.h"
#include "support/LogCapture.h"

namespace iw::kit {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class ObjectPoolTest : public ::testing::Test, protected test::PickupScene {
 protected:
  // A pool whose registration 1 is a bullet mark (a root owning a child "Mark" decal), made twice
  // up front, and registration 2 a health kit, made on demand.
  ObjectPool& makePool() {
    GameObject& mark = makeTemplate("BulletMark");
    GameObject& decalObject = makeTemplate("Mark");
    decalObject.transform().setParent(&mark.transform(), false);
    // The decal sits on the child but names the root as its owner, and the root is what the tests
    // expect to see parked under the pool.
    decalObject.addComponent<Decal>().owner = Handle<GameObject>(&mark);
    GameObject& kit = makeTemplate("HealthKit");
    kit.addComponent<HealthKitPickup>();
    GameObject& object = engine.createObject("Pool");
    // Kept inactive until the entries are filled in, so the pool becomes active with both
    // registrations in place. The first test counts two parked copies straight after this, with no
    // frame run in between.
    object.setActive(false);
    auto& made = object.addComponent<ObjectPool>();
    made.entries = {PoolEntry{Handle<GameObject>(&mark), 2}, PoolEntry{Handle<GameObject>(&kit), 0}};
    object.setActive(true);
    return made;
  }
};

TEST_F(ObjectPoolTest, HandsOutParkedCopiesMakesMoreWhenAllAreOutAndParksWhatComesBack) {
  ObjectPool& pool = makePool();
  EXPECT_EQ(ObjectPool::main(), &pool);
  EXPECT_EQ(pool.available(1), 2u);
  ASSERT_EQ(pool.transform().childCount(), 2u);
  EXPECT_FALSE(pool.transform().child(0).gameObject().activeSelf());

  GameObject* a = pool.take(1, {1, 2, 3}, math::euler({0, 90, 0}));
  GameObject* b = pool.take(1, {0, 0, 0}, {});
  GameObject* c = pool.take(1, {0, 0, 0}, {});  // none parked: a new copy
  ASSERT_TRUE(a && b && c);
  EXPECT_TRUE(a->activeInHierarchy());
  EXPECT_EQ(a->transform().parent(), nullptr);
  EXPECT_NEAR(glm::length(a->transform().position() - Vector3{1, 2, 3}), 0.0f, 1e-5f);
  EXPECT_EQ(c->getComponent<PooledObject>()->poolIndex, 1);
  // Two copies were parked and three were taken, so the count stops at 0 instead of going negative
  // for the copy made on demand.
  EXPECT_EQ(pool.available(1), 0u);

  // If the second return counted again, available would read 2 and two later takes could hand the
  // same object to two users.
  pool.giveBack(*b, 1);
  pool.giveBack(*b, 1);  // twice back is still one parked copy
  EXPECT_EQ(b->transform().parent(), &pool.transform());
  EXPECT_FALSE(b->activeSelf());
  EXPECT_EQ(pool.available(1), 1u);
  EXPECT_EQ(pool.take(1, {0, 0, 0}, {}), b);

  // A copy's pickup says which registration it came from.
  GameObject* kit = pool.take(2, {0, 0, 0}, {});
  ASSERT_TRUE(kit);
  EXPECT_EQ(kit->getComponent<HealthKitPickup>()->objectPoolIndex, 2);
}

TEST_F(ObjectPoolTest, UnknownRegistrationsAreErrorsThatNameThePoolAndTheIndex) {
  ObjectPool& pool = makePool();
  iw::test::LogCapture log;
  EXPECT_EQ(pool.take(3, {0, 0, 0}, {}), nullptr);
  // Held by a handle because the object is meant to be gone later; a handle can then be tested for
  // that, where a reference could not.
  Handle<GameObject> stray(&engine.createObject("Stray"));
  pool.giveBack(*stray, 0);
  frame();
  EXPECT_FALSE(stray);  // not parked where no take would find it: destroyed
  EXPECT_THAT(log.at(LogLevel::Error), ElementsAre(HasSubstr("Pool: cannot take from registration 3 (it has 2)"),
                                                   HasSubstr("Stray names no registration 0")));
}

TEST_F(ObjectPoolTest, APickupFreesItsMarksToThePoolAndItsArrowsToFallBeforeItGoes) {
  ObjectPool& pool = makePool();
  GameObject& crate = engine.createObject("Crate");
  GameObject& lid = engine.createObject("Lid", &crate.transform());
  // These two takes use up the copies made up front, so the later one for elsewhere is a newly
  // made copy. It is never put under the crate, which makes it the control: it must stay active
  // while the other two are parked.
  GameObject* front = pool.take(1, {0, 0, 0}, {});
  GameObject* hidden = pool.take(1, {0, 0, 0}, {});
  front->transform().setParent(&crate.transform());
  hidden->transform().setParent(&lid.transform());
  lid.setActive(false);  // marks on inactive parts count too
  GameObject* elsewhere = pool.take(1, {0, 0, 0}, {});

  GameObject& arrowObject = engine.createObject("Arrow");
  arrowObject.addComponent<Rigidbody>();
  auto& box = arrowObject.addComponent<BoxCollider>();
  auto& arrow = arrowObject.addComponent<Arrow>();
  // Sticking makes the arrow kinematic and its box a trigger; freeing the crate has to undo both
  // and also detach the arrow from the lid.
  arrow.stickInto(lid.transform());
  EXPECT_TRUE(arrow.kinematic);
  EXPECT_TRUE(box.isTrigger);

  freePooledObjects(crate);
  // The two are front and hidden; elsewhere is still out and is not counted.
  EXPECT_EQ(pool.available(1), 2u);
  EXPECT_EQ(front->transform().parent(), &pool.transform());
  EXPECT_EQ(hidden->transform().parent(), &pool.transform());
  EXPECT_FALSE(front->activeSelf());
  EXPECT_TRUE(elsewhere->activeSelf());
  EXPECT_EQ(arrowObject.transform().parent(), nullptr);
  EXPECT_EQ(arrowObject.tag(), "Usable");
  EXPECT_TRUE(arrow.falling);
  EXPECT_FALSE(arrow.kinematic);
  EXPECT_FALSE(box.isTrigger);
}

TEST_F(ObjectPoolTest, AReleasedArrowFallsUntilItTouchesSomethingSolid) {
  GameObject& ground = engine.createObject("Ground");
  // The ground box is 1 high and centred at y -2, so its top face is at -2 + 0.5 = -1.5.
  ground.transform().setLocalPosition({0, -2, 0});
  ground.addComponent<BoxCollider>().size = {10, 1, 10};
  GameObject& arrowObject = engine.createObject("Arrow");
  arrowObject.transform().setLocalPosition({0, 1, 0});
  arrowObject.addComponent<Rigidbody>();
  arrowObject.addComponent<BoxCollider>().size = {0.1f, 0.1f, 0.8f};
  auto& arrow = arrowObject.addComponent<Arrow>();
  arrow.release();
  run(0.3);
  EXPECT_LT(arrowObject.transform().position().y, 0.8f);
  EXPECT_TRUE(arrow.falling);
  run(1.0);
  EXPECT_FALSE(arrow.falling);
  float rest = arrowObject.transform().position().y;
  // The arrow's box is 0.1 high, so its centre would rest near -1.45; the bound of -1.7 leaves
  // room for sinking in during the step that finds the contact.
  EXPECT_GT(rest, -1.7f);  // stopped on reaching the ground's top face (y -1.5), give or take a step
  run(0.5);
  EXPECT_FLOAT_EQ(arrowObject.transform().position().y, rest);
}

}  // namespace
}  // namespace iw::kit
