/*
 * Checks that things are picked up through the use button and through UseAction::use() itself,
 * with one player hurt down to 50 hit points. The first test places a box ahead of the eye,
 * presses the touch button and reads the outcome from the box's handle and the player's hit
 * points. The second calls use() directly and expects null when a nearer object blocks the ray or
 * no main camera is tagged.
 */
#include <gtest/gtest.h>

#include "PickupScene.h"
#include "engine/physics/BoxCollider.h"
#include "kit/HealthKitPickup.h"
#include "kit/TouchControls.h"
#include "kit/UseAction.h"

namespace iw::kit {
namespace {

class UseActionTest : public ::testing::Test, protected test::PickupScene {
 protected:
  void SetUp() override {
    player = &addPlayer();
    use = &player->gameObject().addComponent<UseAction>();
    frame();
    player->applyDamage(50.0f);
  }
  // A solid 0.2 m box straight ahead of the eye, its near face `distance` - 0.1 away.
  GameObject& boxAhead(float distance, const std::string& tag) {
    GameObject& object = engine.createObject(tag + "Box");
    object.setTag(tag);
    object.transform().setLocalPosition({0.0f, 1.6f, distance});
    object.addComponent<BoxCollider>().size = Vector3{0.2f};
    return object;
  }
  void pressUse() {
    TouchControls::of(engine).pressButton(UseAction::kButton);
    frame();
    TouchControls::of(engine).releaseButton(UseAction::kButton);
    frame();
  }
  PlayerCharacter* player = nullptr;
  UseAction* use = nullptr;
};

TEST_F(UseActionTest, TheUseButtonPicksUpTheUsableThingAimedAtWithinReach) {
  struct Case {
    float distance;
    const char* tag;
    bool picked;
  };
  // The usable boxes have near faces at 2.4 and 2.6, on either side of the reach; the last box is
  // close enough but lacks the tag.
  for (Case c : {Case{2.5f, "Usable", true}, Case{2.7f, "Usable", false}, Case{1.0f, "Untagged", false}}) {
    SCOPED_TRACE(::testing::Message() << c.tag << " at " << c.distance);
    GameObject& target = boxAhead(c.distance, c.tag);
    target.addComponent<HealthKitPickup>();
    Handle<GameObject> targetHandle(&target);
    pressUse();
    EXPECT_EQ(!targetHandle, c.picked);
    EXPECT_FLOAT_EQ(player->hitPoints, c.picked ? 75.0f : 50.0f);
    player->hitPoints = 50.0f;
    // A picked kit is already gone, so `target` may be used only while its handle still holds.
    if (targetHandle) engine.destroy(target);
    frame();
  }
}

TEST_F(UseActionTest, OnlyTheFirstThingTheRayMeetsCountsAndNothingHappensWithoutAMainCamera) {
  auto& kit = boxAhead(2.0f, "Usable").addComponent<HealthKitPickup>();
  GameObject& wall = boxAhead(1.0f, "Untagged");
  EXPECT_EQ(use->use(), nullptr);
  engine.destroy(wall);
  frame();
  // The wall is gone by now, so a null result can come only from the missing camera.
  player->transform().find("Eye")->gameObject().setTag("Untagged");
  EXPECT_EQ(use->use(), nullptr);
  EXPECT_FALSE(kit.removed());
}

}  // namespace
}  // namespace iw::kit
