#pragma once
// Small steps every menu screen takes: paying from the cash balance, and steps on its scene
// references, each skipping a reference that tests absent, since the scene decides which of a
// screen's objects exist.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace MenuWidgets {

// Takes `price` for `item` from the balance `cash` the caller has checked, shows the new balance in
// the top bar, which stays on screen over the menu, and notes the purchase ("bought <item> price=<p>
// cash=<before>-><after>") for whoever follows the game.
void spend(int cash, int price, const std::string& item);

using iw::show;
inline void show(const iw::Handle<iw::Button>& button, bool shown) {
  if (button) button->gameObject().setActive(shown);
}
// Entry `index` of a per-slot list; an index past the list's end changes nothing.
inline void showAt(const std::vector<iw::Handle<iw::GameObject>>& objects, int index, bool shown) {
  if (index >= 0 && index < static_cast<int>(objects.size())) show(objects[index], shown);
}
inline bool shown(const iw::Handle<iw::GameObject>& object) { return object && object->activeSelf(); }
inline void write(const iw::Handle<iw::Text>& text, const std::string& value) {
  if (text) text->text = value;
}
// One step of a stat bar easing towards `target` (0 to 1): it closes 5% of the gap per step.
inline void easeFill(const iw::Handle<iw::Image>& bar, float target) {
  if (bar) bar->fillAmount += (target - bar->fillAmount) * 0.05f;
}

}  // namespace MenuWidgets
