#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldCodecs.h"

namespace iw {
namespace {

struct Taker : Behaviour {
  int taken = 0;
  void PickUpItem() {
    ++taken;
    // A receiver that adds a component while the message goes round.
    gameObject().addComponent<Taker>();
  }
  static void reflect(FieldList<Taker>& f) { f.method("PickUpItem", &Taker::PickUpItem); }
};

struct CountTaker : Component {
  int last = -1;
  void PickUpItem(int count) { last = count; }
  static void reflect(FieldList<CountTaker>& f) { f.method("PickUpItem", &CountTaker::PickUpItem); }
};

struct Unlisted : Behaviour {
  int taken = 0;
  void PickUpItem() { ++taken; }
};

TEST(SendMessage, CallsTheNamedArgumentlessMethodOfEveryListedComponentOnTheObjectOnly) {
  ComponentRegistry& registry = ComponentRegistry::global();
  registry.add<Taker>("SendMessageTest.Taker");
  registry.add<CountTaker>("SendMessageTest.CountTaker");
  Engine engine;
  GameObject& object = engine.createObject("Crate");
  auto& first = object.addComponent<Taker>();
  auto& counted = object.addComponent<CountTaker>();
  auto& unlisted = object.addComponent<Unlisted>();
  auto& second = object.addComponent<Taker>();
  auto& child = engine.createObject("Lid", &object.transform()).addComponent<Taker>();

  EXPECT_EQ(object.sendMessage("PickUpItem"), 2);
  EXPECT_EQ(first.taken, 1);
  EXPECT_EQ(second.taken, 1);
  EXPECT_EQ(counted.last, -1);   // its method wants a number
  EXPECT_EQ(unlisted.taken, 0);  // its type is not registered
  EXPECT_EQ(child.taken, 0);
  EXPECT_EQ(object.getComponents<Taker>().size(), 4u);  // the two added during the round were not called
  EXPECT_EQ(object.sendMessage("NoSuchMethod"), 0);
}

}  // namespace
}  // namespace iw
