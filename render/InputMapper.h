#pragma once
// Mouse and keyboard as the game's touch controls and screen buttons.
//   While the game holds the cursor (a match being played): the mouse drags the look, the left
//   button is "Fire". Tab lets the cursor go (and takes it back) to reach the screen's buttons; a
//   panel with buttons to press (the objective, the pause panel, a result) lets it go while it is
//   shown, and play takes it back once the panel closes.
//   With a free cursor: a click presses the button under it (the topmost widget that takes clicks),
//   a drag moves a slider or scroll view.
//   Always: W A S D or the arrow keys push the move stick, R is "Reload", G "Throw Grenade", E
//   "Use"; Escape presses the screen's pause button, or its resume button while paused.
// Keys are tracked from their events (not the keyboard's state), so injected events count as well.
#include <SDL.h>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/ImmediateGui.h"

namespace iw {
class Button;
class Engine;
class ScrollView;
class Slider;
}  // namespace iw

namespace iw::render {

class UiLayout;
struct UiItem;

class InputMapper {
 public:
  explicit InputMapper(Engine& engine) : engine_(engine) {}
  // `layout` is what the window showed last; `toPixels` scales event coordinates to its pixels.
  void handle(const SDL_Event& event, const UiLayout& layout, Vector2 toPixels);
  // Before each frame, after the events: the move stick from the keys held; the cursor held or let go.
  void feed(const UiLayout& layout);

 private:
  void key(SDL_Keycode code, bool down, const UiLayout& layout);
  void drag(Vector2 point);
  bool captured() const;
  // Notes whether the window shows a panel that wants clicks; its closing ends a Tab's free cursor.
  void follow(const UiLayout& layout);

  Engine& engine_;
  bool up_ = false, down_ = false, left_ = false, right_ = false;
  bool freeCursor_ = false;   // Tab: the player let the cursor go during play
  bool panelUp_ = false;      // a panel that wants clicks is shown
  bool relative_ = false;     // the window's mouse mode as last set
  Handle<Button> pressedOn_;  // the button a free click went down on
  // The slider or scroll view being dragged, and where it is on the window.
  Handle<Slider> slider_;
  Handle<ScrollView> scroll_;
  Rect dragArea_;
};

}  // namespace iw::render
