#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "render/InputMapper.h"
#include "render/UiLayout.h"

namespace iw::test {
namespace {

// A screen of widgets built in code, laid out on a window twice the reference size.
class UiLayoutTest : public ::testing::Test {
 protected:
  GameObject& widget(const std::string& name, Transform* parent, std::optional<Rect> rect = std::nullopt) {
    GameObject& object = engine.createObject(name, parent);
    if (rect) {
      auto& placed = object.addComponent<RectTransform>();
      placed.anchoredPosition = {rect->x, rect->y};
      placed.sizeDelta = {rect->width, rect->height};
    }
    return object;
  }
  void layOut() {
    layout.build(engine, window, [](const GameObject&) { return std::nullopt; });
  }
  static Vector2 middle(const render::UiItem& item) {
    return {item.rect.x + item.rect.width / 2, item.rect.y + item.rect.height / 2};
  }

  Engine engine;
  render::UiLayout layout;
  Vector2 window{2560, 1440};
};

TEST_F(UiLayoutTest, ASetRectIsPlacedFromItsParentsCentreYUpAndScaledToTheWindow) {
  GameObject& canvas = widget("Canvas", nullptr);
  GameObject& group = widget("Group", &canvas.transform(), Rect{100, 50, 400, 200});
  GameObject& button = widget("Ok", &group.transform(), Rect{-100, -50, 100, 40});
  button.addComponent<Button>();
  layOut();
  const render::UiItem* item = layout.find(button);
  ASSERT_NE(item, nullptr);
  // Centre: screen (640, 360) + group (100, -50) + button (-100, +50) = (640, 360) reference.
  EXPECT_FLOAT_EQ(item->rect.x, (640 - 50) * 2.0f);
  EXPECT_FLOAT_EQ(item->rect.y, (360 - 20) * 2.0f);
  EXPECT_FLOAT_EQ(item->rect.width, 200.0f);
  EXPECT_FLOAT_EQ(item->rect.height, 80.0f);
  EXPECT_EQ(item->label, "Ok");
}

TEST_F(UiLayoutTest, WidgetsLeftUnplacedStackInAPanelWithoutOverlapping) {
  GameObject& canvas = widget("Canvas", nullptr);
  GameObject& panel = widget("Panel", &canvas.transform());
  std::vector<GameObject*> buttons;
  for (const char* name : {"Resume", "Restart", "Home"}) {
    buttons.push_back(&widget(name, &panel.transform()));
    buttons.back()->addComponent<Button>();
  }
  layOut();
  const render::UiItem* backdrop = layout.find(panel);
  ASSERT_NE(backdrop, nullptr);
  EXPECT_EQ(backdrop->kind, render::UiItem::Kind::Panel);
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const render::UiItem* item = layout.find(*buttons[i]);
    ASSERT_NE(item, nullptr);
    EXPECT_GE(item->rect.x, backdrop->rect.x);
    EXPECT_LE(item->rect.y + item->rect.height, backdrop->rect.y + backdrop->rect.height);
    if (i > 0) {
      const render::UiItem* previous = layout.find(*buttons[i - 1]);
      EXPECT_GT(item->rect.y, previous->rect.y + previous->rect.height);
    }
  }
}

// Hits go to the topmost widget that takes clicks: a text on a button presses the button, a panel
// drawn over a button keeps the click from it, an inactive one does not.
TEST_F(UiLayoutTest, AClickReachesTheTopmostButtonUnlessAPanelCoversIt) {
  GameObject& canvas = widget("Canvas", nullptr);
  GameObject& under = widget("Under", &canvas.transform(), Rect{0, 0, 200, 60});
  Button& underButton = under.addComponent<Button>();
  GameObject& label = widget("Label", &under.transform());
  label.addComponent<Text>().text = "Go";
  GameObject& cover = widget("Cover", &canvas.transform(), Rect{0, 0, 400, 300});
  widget("Inside", &cover.transform(), Rect{0, 100, 50, 50}).addComponent<Text>().text = "x";
  cover.addComponent<Image>();

  layOut();
  const Vector2 point = middle(*layout.find(under));
  EXPECT_EQ(layout.hit(point), nullptr);

  cover.setActive(false);
  layOut();
  const render::UiItem* hit = layout.hit(point);
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->button, &underButton);
  EXPECT_EQ(hit->object, &label) << "the label lies on top and passes the click to its button";
  EXPECT_EQ(layout.hit({1, 1}), nullptr);
}

// Roots that outlive scene loads (the top bar, the settings dialog) come first in the scene but lie
// over the scene's own screens, in drawing and in taking clicks.
TEST_F(UiLayoutTest, OverlaysThatOutliveTheSceneLieOverItsScreens) {
  GameObject& overlay = widget("Overlay", nullptr);
  GameObject& close = widget("Close", &overlay.transform(), Rect{0, 0, 200, 60});
  Button& closeButton = close.addComponent<Button>();
  engine.markSurviveSceneLoads(overlay);
  GameObject& canvas = widget("Canvas", nullptr);
  GameObject& screen = widget("Screen", &canvas.transform(), Rect{0, 0, 1280, 720});
  screen.addComponent<Image>();
  widget("Start", &screen.transform(), Rect{0, 0, 200, 60}).addComponent<Button>();

  layOut();
  const auto& items = layout.items();
  const auto at = [&](const GameObject& object) { return layout.find(object) - items.data(); };
  EXPECT_GT(at(close), at(screen));
  const render::UiItem* hit = layout.hit(middle(*layout.find(close)));
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->button, &closeButton);
}

// A screen shown after its neighbours lies over them and takes their clicks, whichever comes first
// among the roots (a popup made at the launch over a dialog of the menu); it then wants the cursor.
// Screens shown together keep their order, and once the popup hides, the dialog is on top again.
TEST_F(UiLayoutTest, AScreenShownLaterLiesOverTheOthersAndTakesTheirClicks) {
  auto dialog = [this](const std::string& name, const std::string& button) -> GameObject& {
    GameObject& root = widget(name, nullptr);
    engine.markSurviveSceneLoads(root);
    GameObject& panel = widget(name + "Panel", &root.transform(), Rect{0, 0, 500, 300});
    panel.addComponent<Image>();
    widget(button, &panel.transform(), Rect{0, 0, 200, 60}).addComponent<Button>();
    return panel;
  };
  GameObject& popup = dialog("Popup", "Ok");
  GameObject& bundles = dialog("Bundles", "Claim");
  popup.setActive(false);
  layOut();
  const Vector2 point = middle(*layout.find(bundles));
  ASSERT_NE(layout.hit(point), nullptr);
  EXPECT_EQ(layout.hit(point)->object->name(), "Claim");

  popup.setActive(true);
  layOut();
  ASSERT_NE(layout.hit(point), nullptr);
  EXPECT_EQ(layout.hit(point)->object->name(), "Ok");
  EXPECT_GT(layout.find(popup) - layout.items().data(), layout.find(bundles) - layout.items().data());
  layOut();
  EXPECT_EQ(layout.hit(point)->object->name(), "Ok") << "the order holds from frame to frame";

  popup.setActive(false);
  layOut();
  EXPECT_EQ(layout.hit(point)->object->name(), "Claim");
}

// A group the layout draws a panel behind, holding a button that can be pressed, wants the cursor;
// one whose only button is off does not.
TEST_F(UiLayoutTest, APanelWithAButtonToPressWantsTheCursor) {
  GameObject& canvas = widget("Canvas", nullptr);
  GameObject& controls = widget("Controls", &canvas.transform(), Rect{500, 300, 200, 100});
  widget("Fire", &controls.transform(), Rect{0, 0, 100, 50}).addComponent<Button>();
  GameObject& panel = widget("ObjectivePanel", &canvas.transform());
  widget("Objective", &panel.transform()).addComponent<Text>().text = "Kill them all";
  Button& ok = widget("OK", &panel.transform()).addComponent<Button>();
  layOut();
  EXPECT_TRUE(layout.wantsClicks());
  ok.interactable = false;
  layOut();
  EXPECT_FALSE(layout.wantsClicks());
  panel.setActive(false);
  ok.interactable = true;
  layOut();
  EXPECT_FALSE(layout.wantsClicks()) << "the touch controls alone leave the cursor to play";
}

// A bare number on the screen is shown with its name in words, or its holder's for a name that
// says nothing; a number in a row with a bar leaves the caption to the bar, drawn over it; other
// texts and a button's own number stay as they are.
TEST_F(UiLayoutTest, BareNumbersAndBarsAreCaptionedByTheirNames) {
  GameObject& canvas = widget("Canvas", nullptr);
  auto textAt = [this](GameObject& parent, const std::string& name, const std::string& shown, float y) -> GameObject& {
    GameObject& object = widget(name, &parent.transform(), Rect{0, y, 300, 30});
    object.addComponent<Text>().text = shown;
    return object;
  };
  GameObject& medic = widget("MedicButton", &canvas.transform(), Rect{-400, 0, 150, 60});
  medic.addComponent<Button>();
  GameObject& timer = widget("TimePanel", &canvas.transform(), Rect{0, 300, 200, 40});
  GameObject& row = widget("Damage", &canvas.transform(), Rect{300, 0, 320, 30});
  GameObject& bar = widget("Fill", &row.transform(), Rect{-35, 0, 250, 14});
  bar.addComponent<Image>();
  GameObject& level = widget("Level3", &canvas.transform(), Rect{0, -300, 100, 40});
  level.addComponent<Button>();
  level.addComponent<Text>().text = "3";
  const struct {
    GameObject* object;
    const char* label;
  } cases[] = {
      {&textAt(canvas, "GrenadesLeft", "0", -100), "Grenades Left  0"},
      {&textAt(canvas, "EnemiesKilled", " 12", -150), "Enemies Killed  12"},
      {&textAt(medic, "Count", "2", 0), "Medic  2"},
      {&textAt(timer, "Time", "08:35", 0), "Time  08:35"},
      {&textAt(row, "Value", "50", 0), "50"},
      {&textAt(canvas, "Message", "Wave 2", -200), "Wave 2"},
      {&level, "3"},
  };
  layOut();
  for (const auto& c : cases) {
    const auto& items = layout.items();
    const auto text = std::find_if(items.begin(), items.end(), [&c](const render::UiItem& item) {
      return item.object == c.object && item.kind == render::UiItem::Kind::Text;
    });
    ASSERT_NE(text, items.end()) << c.object->name();
    EXPECT_EQ(text->label, c.label) << c.object->name();
  }
  const render::UiItem* fill = layout.find(bar);
  const auto& items = layout.items();
  const auto caption = std::find_if(items.begin(), items.end(), [](const render::UiItem& item) {
    return item.kind == render::UiItem::Kind::Text && item.label == "Damage";
  });
  ASSERT_NE(caption, items.end()) << "the bar has no caption";
  EXPECT_LE(caption->rect.y + caption->rect.height, fill->rect.y) << "the caption lies over the bar";
}

// A picture whose behaviour is disabled (the grenade screen's video badge of the other item) draws
// nothing; a button's label is dark on a light button (a chosen quality) and light on a dark one.
TEST_F(UiLayoutTest, DisabledPicturesHideAndLabelsContrastWithTheirButton) {
  GameObject& canvas = widget("Canvas", nullptr);
  GameObject& badge = widget("Badge", &canvas.transform(), Rect{0, 200, 40, 40});
  Image& picture = badge.addComponent<Image>();
  struct Case {
    const char* name;
    Color color;
    bool darkInk;
  };
  const Case cases[] = {{"High", {1, 1, 1, 1}, true},
                        {"Low", {0.5f, 0.5f, 0.5f, 1}, false},
                        {"Buy", {0.16f, 0.30f, 0.48f, 1}, false},
                        {"Gold", {0.95f, 0.8f, 0.15f, 1}, true}};
  std::vector<GameObject*> buttons;
  for (const Case& c : cases) {
    GameObject& button =
        widget(c.name, &canvas.transform(), Rect{0, -100.0f * static_cast<float>(buttons.size()), 200, 60});
    button.addComponent<Image>().color = c.color;
    button.addComponent<Button>();
    buttons.push_back(&button);
  }

  layOut();
  EXPECT_NE(layout.find(badge), nullptr);
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const render::UiItem* item = layout.find(*buttons[i]);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->label, cases[i].name);
    EXPECT_EQ(item->ink.r < 0.5f, cases[i].darkInk) << cases[i].name;
  }
  picture.setEnabled(false);
  layOut();
  EXPECT_EQ(layout.find(badge), nullptr);
}

SDL_Event mouse(Uint32 type, Vector2 at) {
  SDL_Event event{};
  event.type = type;
  event.button.button = SDL_BUTTON_LEFT;
  event.button.x = static_cast<int>(at.x);
  event.button.y = static_cast<int>(at.y);
  if (type == SDL_MOUSEMOTION) {
    event.motion.x = static_cast<int>(at.x);
    event.motion.y = static_cast<int>(at.y);
  }
  return event;
}

// With a free cursor a press counts on release over the same button, and a slider follows the drag.
TEST_F(UiLayoutTest, TheMousePressesButtonsOnReleaseAndDragsSliders) {
  GameObject& canvas = widget("Canvas", nullptr);
  GameObject& ok = widget("Ok", &canvas.transform(), Rect{0, 200, 200, 60});
  int presses = 0;
  ok.addComponent<Button>().onClick.addListener([&presses] { ++presses; });
  GameObject& volume = widget("Volume", &canvas.transform(), Rect{0, -200, 400, 30});
  Slider& slider = volume.addComponent<Slider>();
  slider.maxValue = 10;
  layOut();
  render::InputMapper input(engine);
  const Vector2 scale{1.0f};

  const Vector2 button = middle(*layout.find(ok));
  input.handle(mouse(SDL_MOUSEBUTTONDOWN, button), layout, scale);
  EXPECT_EQ(presses, 0);
  input.handle(mouse(SDL_MOUSEBUTTONUP, button), layout, scale);
  EXPECT_EQ(presses, 1);
  input.handle(mouse(SDL_MOUSEBUTTONDOWN, button), layout, scale);
  input.handle(mouse(SDL_MOUSEBUTTONUP, {1, 1}), layout, scale);
  EXPECT_EQ(presses, 1) << "released away from the button";

  const Rect& track = layout.find(volume)->rect;
  input.handle(mouse(SDL_MOUSEBUTTONDOWN, {track.x + track.width * 0.25f, middle(*layout.find(volume)).y}), layout,
               scale);
  EXPECT_NEAR(slider.value(), 2.5f, 0.05f);
  input.handle(mouse(SDL_MOUSEMOTION, {track.x + track.width * 0.8f, 0}), layout, scale);
  EXPECT_NEAR(slider.value(), 8.0f, 0.05f);
  input.handle(mouse(SDL_MOUSEBUTTONUP, {track.x + track.width * 0.8f, 0}), layout, scale);
  input.handle(mouse(SDL_MOUSEMOTION, {track.x, 0}), layout, scale);
  EXPECT_NEAR(slider.value(), 8.0f, 0.05f) << "moved after the button came up";
}

}  // namespace
}  // namespace iw::test
