// Finding objects by path, name and tag answers for the scene tree as it is now: each step below
// looks the same keys up before and after a change, so a list kept from before the change would show.
#include <functional>
#include <string>
#include <vector>

#include "EngineFixture.h"

namespace iw::test {
namespace {

class ObjectLookupTest : public EngineTest {
 protected:
  // Two roots of one name, each with a "Bar"; the first one's bar answers "Hud/Bar" and "Bar".
  GameObject& hudA = engine.createObject("Hud");
  GameObject& barA = engine.createObject("Bar", &hudA.transform());
  GameObject& hudB = engine.createObject("Hud");
  GameObject& barB = engine.createObject("Bar", &hudB.transform());
};

TEST_F(ObjectLookupTest, PathsAndNamesFollowEveryChangeOfTheTree) {
  struct Step {
    const char* change;
    std::function<void()> apply;
    GameObject* byPath;  // what "Hud/Bar" finds after the change
    GameObject* byName;  // what "Bar" finds
  };
  GameObject* made = nullptr;
  std::vector<Step> steps = {
      {"none", [] {}, &barA, &barA},
      {"the first bar hidden", [&] { barA.setActive(false); }, &barB, &barB},
      {"shown again", [&] { barA.setActive(true); }, &barA, &barA},
      {"the first bar renamed", [&] { barA.setName("Gauge"); }, &barB, &barB},
      {"named back", [&] { barA.setName("Bar"); }, &barA, &barA},
      {"the second root moved first", [&] { hudB.transform().setSiblingIndex(0); }, &barB, &barB},
      {"moved back", [&] { hudB.transform().setAsLastSibling(); }, &barA, &barA},
      {"the first bar moved under the other root", [&] { barA.transform().setParent(&hudB.transform()); }, &barB,
       &barB},
      {"a new bar made under the first root", [&] { made = &engine.createObject("Bar", &hudA.transform()); }, nullptr,
       nullptr},
      {"the second root destroyed", [&] { engine.destroy(hudB); }, nullptr, nullptr},
  };
  for (Step& step : steps) {
    engine.find("Hud/Bar");
    engine.find("Bar");
    step.apply();
    frames(1);
    GameObject* path = step.byPath ? step.byPath : made;
    GameObject* name = step.byName ? step.byName : made;
    EXPECT_EQ(engine.find("Hud/Bar"), path) << step.change;
    EXPECT_EQ(engine.find("Bar"), name) << step.change;
  }
  EXPECT_EQ(engine.find("Hud/Gauge"), nullptr);
}

TEST_F(ObjectLookupTest, TagSearchesFollowTagsActivityAndDestruction) {
  barA.setTag("Marker");
  barB.setTag("Marker");
  std::vector<GameObject*> found;
  engine.findAllWithTag("Marker", found);
  EXPECT_EQ(found, (std::vector<GameObject*>{&barA, &barB}));

  hudA.setActive(false);
  EXPECT_EQ(engine.findWithTag("Marker"), &barB);
  hudA.setActive(true);
  barA.setTag("Untagged");
  EXPECT_EQ(engine.findAllWithTag("Marker"), (std::vector<GameObject*>{&barB}));

  GameObject& copy = engine.instantiate(barB, &hudA.transform());
  EXPECT_EQ(engine.findAllWithTag("Marker"), (std::vector<GameObject*>{&copy, &barB}));
  engine.destroy(copy);
  engine.destroy(barB);
  frames(1);
  EXPECT_EQ(engine.findWithTag("Marker"), nullptr);
}

}  // namespace
}  // namespace iw::test
