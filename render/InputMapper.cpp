/*
 * Translates keyboard and mouse events into the touch kit's buttons, look and move, or into clicks
 * and drags on the layout. `captured` decides which: while the cursor is held, the mouse looks and
 * fires; otherwise it works the UI. `handle` takes the events, while `feed` passes on the held
 * movement keys and switches SDL's relative mouse mode. Both start with `follow`, so that a panel
 * opening or closing changes the routing before anything is sent.
 */
#include "render/InputMapper.h"

#include <algorithm>
#include <array>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "kit/TouchControls.h"
#include "render/UiLayout.h"

namespace iw::render {
namespace {

// Look drag per pixel of mouse travel, in the touch kit's screen units (the look's sensitivity
// turns them into degrees).
constexpr float kLookPerPixel = 0.04f;

struct KeyButton {
  SDL_Keycode key;
  const char* button;
};
constexpr std::array<KeyButton, 3> kKeyButtons{{{SDLK_r, "Reload"}, {SDLK_g, "Throw Grenade"}, {SDLK_e, "Use"}}};
constexpr const char* kFireButton = "Fire";
// What Escape presses, the first one on screen: pause during play, resume on the pause panel.
constexpr std::array<const char*, 2> kEscapeButtons{"PauseButton", "Resume"};

}  // namespace

// The game must want the cursor locked, Tab must not have freed it, and no panel may be waiting
// for clicks.
bool InputMapper::captured() const { return kit::TouchControls::of(engine_).cursorLocked && !freeCursor_ && !panelUp_; }

void InputMapper::follow(const UiLayout& layout) {
  const bool up = layout.wantsClicks();
  // When a panel closes, an earlier Tab is forgotten, so the mouse can go back to the game at
  // once.
  if (panelUp_ && !up) freeCursor_ = false;
  panelUp_ = up;
}

void InputMapper::key(SDL_Keycode code, bool down, const UiLayout& layout) {
  kit::TouchControls& touch = kit::TouchControls::of(engine_);
  switch (code) {
    // Movement keys just record whether they are held; `feed` turns them into a move.
    case SDLK_w:
    case SDLK_UP:
      up_ = down;
      return;
    case SDLK_s:
    case SDLK_DOWN:
      down_ = down;
      return;
    case SDLK_a:
    case SDLK_LEFT:
      left_ = down;
      return;
    case SDLK_d:
    case SDLK_RIGHT:
      right_ = down;
      return;
    case SDLK_TAB:
      if (down) freeCursor_ = !freeCursor_;
      return;
    case SDLK_ESCAPE:
      if (!down) return;
      // The names are the outer loop, so a PauseButton is tried before a Resume wherever they
      // stand in the layout. A press that returns false lets the search go on.
      for (const char* name : kEscapeButtons) {
        for (const UiItem& item : layout.items()) {
          if (item.kind == UiItem::Kind::Button && item.object->name() == name && item.button->press()) return;
        }
      }
      return;
    default:
      break;
  }
  for (const KeyButton& mapped : kKeyButtons) {
    if (mapped.key != code) continue;
    if (down) {
      touch.pressButton(mapped.button);
    } else {
      touch.releaseButton(mapped.button);
    }
  }
}

void InputMapper::drag(Vector2 point) {
  const Rect& r = dragArea_;
  if (Slider* slider = slider_.get()) {
    // Clamping lets the pointer leave the track without passing either end, and the width of at
    // least 1 avoids dividing by zero. With x 100, width 200 and the pointer at 150 the share is
    // 0.25, so a 0 to 10 slider gets 2.5.
    const float share = std::clamp((point.x - r.x) / std::max(1.0f, r.width), 0.0f, 1.0f);
    slider->setValue(slider->minValue + share * (slider->maxValue - slider->minValue));
  } else if (ScrollView* scroll = scroll_.get()) {
    // Pixels grow downwards while the scroll position is 1 at the top, so the share is flipped.
    // The horizontal position is kept.
    const float share = std::clamp(1.0f - (point.y - r.y) / std::max(1.0f, r.height), 0.0f, 1.0f);
    scroll->setNormalizedPosition({scroll->normalizedPosition().x, share});
  }
}

void InputMapper::handle(const SDL_Event& event, const UiLayout& layout, Vector2 toPixels) {
  follow(layout);
  kit::TouchControls& touch = kit::TouchControls::of(engine_);
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Auto-repeats are dropped; otherwise holding Tab would keep toggling the cursor.
      if (!event.key.repeat) key(event.key.keysym.sym, event.type == SDL_KEYDOWN, layout);
      break;
    case SDL_MOUSEMOTION:
      if (captured()) {
        // SDL's y grows downwards, so it is negated to make an upward push positive. A move of 10
        // pixels right adds 0.4.
        touch.addLook(Vector2{static_cast<float>(event.motion.xrel), -static_cast<float>(event.motion.yrel)} *
                      kLookPerPixel);
      } else {
        drag(Vector2{static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)} * toPixels);
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.button != SDL_BUTTON_LEFT) break;
      const bool down = event.type == SDL_MOUSEBUTTONDOWN;
      if (captured()) {
        if (down) {
          touch.pressButton(kFireButton);
        } else {
          touch.releaseButton(kFireButton);
        }
        break;
      }
      // Fire may have been pressed while the cursor was captured, so a click on the UI lets go of
      // it.
      touch.releaseButton(kFireButton);
      const Vector2 point = Vector2{static_cast<float>(event.button.x), static_cast<float>(event.button.y)} * toPixels;
      const UiItem* item = layout.hit(point);
      if (!down) {
        // A click presses the button it went down and came up on.
        if (item && item->button && item->button == pressedOn_.get()) item->button->press();
        pressedOn_ = nullptr;
        slider_ = nullptr;
        scroll_ = nullptr;
        break;
      }
      pressedOn_ = item ? item->button : nullptr;
      if (item && (item->slider || item->scroll)) {
        if (item->slider && item->slider->interactable) slider_ = item->slider;
        scroll_ = item->scroll;
        // The rectangle is copied at the press, so later motion is measured against it even when
        // the pointer has left the item. The `drag` that follows applies the press point at once,
        // without waiting for motion.
        dragArea_ = item->rect;
        drag(point);
      }
      break;
    }
    default:
      break;
  }
}

void InputMapper::feed(const UiLayout& layout) {
  follow(layout);
  // Opposite keys held together cancel to 0. Two at right angles give (1, 1), not a unit vector.
  const auto axis = [](bool positive, bool negative) { return (positive ? 1.0f : 0.0f) - (negative ? 1.0f : 0.0f); };
  kit::TouchControls::of(engine_).setMove({axis(right_, left_), axis(up_, down_)});
  const bool relative = captured();
  // SDL is called just when the state changes. On leaving capture Fire is released too, because
  // the mouse button may still be down.
  if (relative != relative_) {
    SDL_SetRelativeMouseMode(relative ? SDL_TRUE : SDL_FALSE);
    if (!relative) kit::TouchControls::of(engine_).releaseButton(kFireButton);
    relative_ = relative;
  }
}

}  // namespace iw::render
