#pragma once
// The cues of the fight a player expects on the HUD, drawn from what the screen and the player's
// hands show: a crosshair whose ticks open with the weapon's spread; a hit marker when a shot
// lands (red on the head); an arrow towards where damage came from; the reload cue (a bar while
// reloading, "R  RELOAD" on an empty clip, "NO AMMO" with nothing left); and a pointer at each of the
// player's objectives (the beacons of the active markers) with its distance, an arrow at the edge of
// the screen when it is out of view. Nothing is drawn while a panel that wants clicks is up.
#include <optional>
#include <vector>

#include "render/UiLayout.h"
#include "render/WorldScene.h"

namespace iw {
class Engine;
}
namespace iw::kit {
class Weapon;
}

namespace iw::render {

class HudCues {
 public:
  explicit HudCues(Engine& engine) : engine_(engine) {}
  // Call once a frame after the layout is built; `window` in pixels.
  void build(const std::optional<SceneView>& view, const UiLayout& layout, Vector2 window);
  const std::vector<UiItem>& items() const { return items_; }

 private:
  void mark(Vector2 centre, Vector2 size, Color color, float angle = 0.0f);
  void write(Vector2 centre, float height, const std::string& text, Color color, float angle = 0.0f);
  void crosshair(Vector2 centre, const kit::Weapon* weapon, double now, double hitAt, bool head);
  void reloadCue(Vector2 centre, const kit::Weapon& weapon);
  void objectives(const SceneView& view, Vector2 window);

  Engine& engine_;
  float scale_ = 1.0f;  // window pixels per reference pixel
  std::vector<UiItem> items_;
  const kit::Weapon* reloading_ = nullptr;  // the weapon whose reload is being shown
  double reloadFrom_ = 0.0;                 // scaled time it began
};

}  // namespace iw::render
