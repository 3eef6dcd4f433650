#pragma once
// Where each UI widget of the active scene goes on the window this frame, in drawing order (parents
// before children, siblings in order), and what a click at a point reaches.
//
// Widgets are placed on a reference screen of 1280 x 720 stretched to the window. A rect transform
// the scene sets (anything but its default) places its widget relative to the centre of its
// parent's rect, y up. Where the scene leaves the placement open the layout chooses one: a root
// fills the screen; widgets without children are sized by kind and stacked in columns inside their
// parent; groups of widgets become panels sized to what they hold, each centred on the screen when
// they sit on a root, drawn with a backdrop, and groups within a group line up their widgets in a
// row; the children of a widget fill it (a button's label).
// Widgets below an object of the 3D world (a fighter's name plate) float over its place on screen
// while the player can see it.
// Roots that outlive scene loads (the top bar, the settings dialog) are overlays: they lie over the
// scene's own screens. Within each, a screen shown later than its neighbours (a popup, a dialog, the
// pause panel) lies over them and takes their clicks; screens shown together keep their order.
// A picture whose behaviour is disabled draws nothing.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/ImmediateGui.h"

namespace iw {
class Button;
class Engine;
class GameObject;
class ScrollView;
class Slider;
}  // namespace iw

namespace iw::render {

struct UiItem {
  enum class Kind { Panel, Image, Text, Button, Slider, ScrollView };
  const GameObject* object = nullptr;
  Kind kind = Kind::Panel;
  Rect rect;          // window pixels, top left origin
  std::string label;  // what is written on it: a text's string, or a button's name when it holds no text
  Color color;
  Color ink{1, 1, 1, 1};  // of the label written on a button: dark on a light button
  float fill = 1.0f;      // the filled share of an image, from the left
  float angle = 0.0f;     // radians, clockwise on the screen, about the rect's centre
  float fontPixels = 16.0f;
  Button* button = nullptr;  // the button a click here presses: its own or the one it lies on
  Slider* slider = nullptr;
  ScrollView* scroll = nullptr;
  bool blocks = false;   // stops a click from reaching what lies below
  bool inWorld = false;  // floats over a 3D object; takes no clicks
  // Drawing order: world, scene, overlays, immediate labels; within one, when its screen was shown.
  int group = 0;
  std::uint64_t shownSince = 0;
};

class UiLayout {
 public:
  static constexpr float kReferenceWidth = 1280.0f, kReferenceHeight = 720.0f;
  // Where an object of the world a widget floats over lands on the window, in pixels; none when the
  // player cannot see it (behind the eye, too far, hidden by a wall).
  using Projector = std::function<std::optional<Vector2>(const GameObject&)>;

  void build(Engine& engine, Vector2 window, const Projector& project);
  const std::vector<UiItem>& items() const { return items_; }
  const UiItem* find(const GameObject& object) const;
  // The topmost item at `point` that takes clicks, or none when nothing does or a panel covers it.
  const UiItem* hit(Vector2 point) const;
  // Whether a panel with a button that can be pressed is shown (a dialog, the pause panel): the
  // player needs the cursor for it.
  bool wantsClicks() const { return wantsClicks_; }

 private:
  struct Context {
    Button* button = nullptr;
    bool inWorld = false;
    float scale = 1.0f;  // of widgets floating in the world
    bool inPanel = false;
    int group = 0;
    std::uint64_t shownSince = 0;
  };
  struct Shown {
    std::uint64_t since, seen;  // builds
  };
  // The size a widget or group takes, in reference pixels; none when it shows nothing. `root`: it is
  // a root of the screen; `row`: a group that lines its widgets up in a row.
  std::optional<Vector2> measure(const GameObject& object, bool root, bool row) const;
  void place(const GameObject& object, Rect rect, bool root, bool row, Context context);
  void placeWorld(const GameObject& object, const Projector& project);
  void emit(const GameObject& object, Rect rect, bool root, Context& context);
  // The build in which `screen` was first shown of those it has been shown in without a break.
  std::uint64_t shownSince(const GameObject& screen);

  Vector2 toWindow_{1.0f};
  std::vector<UiItem> items_;
  bool wantsClicks_ = false;
  std::uint64_t build_ = 0;
  std::unordered_map<const GameObject*, Shown> shown_;
};

}  // namespace iw::render
