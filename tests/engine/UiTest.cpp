/*
 * Drives buttons and sliders loaded from small JSON scenes and checks which methods their events
 * call, in what order and with which arguments. A scene names a target by id and a method by its
 * reflected name; the Menu component writes down each call it gets, and the tests compare that
 * record. Menu has to be registered before a scene that uses it is loaded, which the fixture's
 * set-up does. Faulty calls must already fail while the scene loads.
 */
#include <gmock/gmock.h>

#include "EngineFixture.h"
#include "SceneFiles.h"
#include "engine/scene/SceneError.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"

namespace iw::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Stands in for game code: each method adds one line to calls, so the order across methods can be
// checked. Between them the methods take a whole number, nothing, a float and an object.
struct Menu : Behaviour {
  std::vector<std::string> calls;
  void ModeSelection(int index) { calls.push_back("mode " + std::to_string(index)); }
  void OnStart() { calls.push_back("start"); }
  // std::to_string writes six decimals, so 1.5 becomes "1.500000" and the cut leaves "1.50".
  void OnVolume(float v) { calls.push_back("volume " + std::to_string(v).substr(0, 4)); }
  void OnClose(GameObject* o) { calls.push_back("close " + (o ? o->name() : std::string("none"))); }
  // The strings given here are the names that scenes use under "method"; a method left out cannot
  // be found by a scene call.
  static void reflect(FieldList<Menu>& f) {
    f.method("ModeSelection", &Menu::ModeSelection)
        .method("OnStart", &Menu::OnStart)
        .method("OnVolume", &Menu::OnVolume)
        .method("OnClose", &Menu::OnClose);
  }
};

class UiTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    registerTestComponents();
    ComponentRegistry::global().add<Menu>("Menu");
  }
  void load(const std::string& text) { engine.loadSceneFile(writeFile(dir, "ui.json", text), {0, "Ui"}); }
  TempDir dir;
};

TEST_F(UiTest, APressReachesSceneCallsThenCodeListenersOnlyWhileInteractableAndActive) {
  // Both "@menu/Menu", which names the component, and "@menu", which names just the object, reach
  // the same Menu. The argument "@dialog" arrives as a pointer to the Dialog object.
  load(R"({"objects": [
    {"id": "menu", "name": "Menu", "components": [{"type": "Menu"}]},
    {"id": "dialog", "name": "Dialog", "children": [{"id": "no", "name": "No", "components": [{"type": "Button", "fields": {"onClick": [
        {"target": "@menu/Menu", "method": "ModeSelection", "argument": 2},
        {"target": "@menu", "method": "OnClose", "argument": "@dialog"}]}}]}]}]})");
  Menu* menu = engine.findFirstObjectOfType<Menu>();
  Button* button = engine.findFirstObjectOfType<Button>();
  button->onClick.addListener([&] { menu->calls.push_back("listener"); });
  EXPECT_TRUE(button->press());
  EXPECT_THAT(menu->calls, ElementsAre("mode 2", "close Dialog", "listener"));

  // Each case undoes its own change, so the next one starts from a button that can be pressed and
  // fails for its own reason alone.
  struct Case {
    const char* what;
    std::function<void()> breakIt, mendIt;
  };
  // The button sits on a child of this object, so hiding the dialog tests the state inherited from
  // the parent.
  GameObject& dialog = *engine.find("Dialog");
  const Case cases[] = {
      {"not interactable", [&] { button->interactable = false; }, [&] { button->interactable = true; }},
      {"parent hidden", [&] { dialog.setActive(false); }, [&] { dialog.setActive(true); }},
      {"disabled", [&] { button->setEnabled(false); }, [&] { button->setEnabled(true); }},
  };
  for (const Case& c : cases) {
    menu->calls.clear();
    c.breakIt();
    EXPECT_FALSE(button->press()) << c.what;
    EXPECT_TRUE(menu->calls.empty()) << c.what;
    c.mendIt();
  }
  // Drops what code added and leaves the calls from the scene in place.
  button->onClick.removeAllListeners();
  menu->calls.clear();
  button->press();
  EXPECT_THAT(menu->calls, ElementsAre("mode 2", "close Dialog"));
}

TEST_F(UiTest, SliderClampsRoundsAndPassesItsValueToCallsWithoutAnArgument) {
  // Neither call gives an argument, so OnVolume receives the slider's value, while OnStart, which
  // takes none, is called without it.
  load(R"({"objects": [
    {"id": "menu", "name": "Menu", "components": [{"type": "Menu"}]},
    {"name": "Volume", "components": [{"type": "Slider", "fields": {"maxValue": 3, "onValueChanged": [
        {"target": "@menu/Menu", "method": "OnVolume"}, {"target": "@menu/Menu", "method": "OnStart"}]}}]}]})");
  Menu* menu = engine.findFirstObjectOfType<Menu>();
  Slider* slider = engine.findFirstObjectOfType<Slider>();
  slider->setValue(1.5f);
  slider->setValue(1.5f);  // unchanged: no event
  // 7 is clamped to the maximum of 3 and fires again. Two events with two calls each make the four
  // entries expected below.
  slider->setValue(7.0f);
  EXPECT_FLOAT_EQ(slider->value(), 3.0f);
  EXPECT_THAT(menu->calls, ElementsAre("volume 1.50", "start", "volume 3.00", "start"));
  slider->wholeNumbers = true;
  // The value 1.4 is rounded to 1 because of wholeNumbers, and the record stays at four entries
  // because nothing is notified.
  slider->setValueWithoutNotify(1.4f);
  EXPECT_FLOAT_EQ(slider->value(), 1.0f);
  EXPECT_EQ(menu->calls.size(), 4u);
}

TEST_F(UiTest, BadSceneCallsAreSceneErrors) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"target": "@menu/Menu", "method": "Nope"})", "\"@menu/Menu\" has no method \"Nope\""},
      {R"({"target": "@menu/Menu", "method": "ModeSelection"})",
       "method \"ModeSelection\" needs an argument: a whole number"},
      {R"({"target": "@menu/Menu", "method": "ModeSelection", "argument": "two"})",
       "method \"ModeSelection\" takes a whole number"},
      {R"({"target": "@menu/Menu", "method": "OnStart", "argument": 1})", "method \"OnStart\" takes no argument"},
      {R"({"target": "@ghost/Menu", "method": "OnStart"})", "dangling reference \"@ghost/Menu\""},
  };
  for (const auto& [call, expected] : cases) {
    // The call under test is spliced in as the only entry of onClick on object B, which is why
    // each message must contain "B: Button.onClick[0]: ".
    std::string scene = std::string(R"({"objects": [{"id": "menu", "name": "Menu", "components": [{"type": "Menu"}]},
        {"name": "B", "components": [{"type": "Button", "fields": {"onClick": [)") +
                        call + "]}}]}]}";
    try {
      load(scene);
      // Reached only if the load does not throw. The failure is recorded and the loop goes on to
      // the next call.
      ADD_FAILURE() << "accepted " << call;
    } catch (const SceneError& error) {
      EXPECT_THAT(error.what(), HasSubstr(std::string("B: Button.onClick[0]: ") + expected)) << call;
    }
  }
}

TEST_F(UiTest, CopiedButtonsCallTheCopiesOfTheirTargets) {
  load(R"({"templates": [{"name": "Row", "components": [{"type": "Menu"}], "children": [
      {"name": "Buy", "components": [{"type": "Button", "fields": {"onClick": [{"target": "@row/Menu", "method": "OnStart"}]}}]}],
      "id": "row"}]})");
  // The id "row" belongs to the template's root, so the copied button must have its target moved
  // from that root to the root of the copy.
  GameObject& copy = engine.instantiate(*engine.findTemplate("Row"));
  copy.transform().child(0).gameObject().getComponent<Button>()->press();
  EXPECT_THAT(copy.getComponent<Menu>()->calls, ElementsAre("start"));
  // The template's own Menu stays untouched, which shows that the copied button no longer points
  // at it.
  EXPECT_TRUE(engine.findTemplate("Row")->getComponent<Menu>()->calls.empty());
}

}  // namespace
}  // namespace iw::test
