#pragma once
// Showing and hiding the menu's panels, skipping those the scene left out.
#include <cstddef>
#include <vector>

#include "engine/core/GameObject.h"

namespace frontend {

inline void setShown(const iw::Handle<iw::GameObject>& panel, bool shown) { iw::show(panel, shown); }

// The dialog a dialog button sits in: the parent of the button's parent, or null.
inline iw::GameObject* dialogOf(iw::GameObject* button) {
  if (!button) return nullptr;
  iw::Transform* row = button->transform().parent();
  iw::Transform* dialog = row ? row->parent() : nullptr;
  return dialog ? &dialog->gameObject() : nullptr;
}

// Entry `i` of a scene-configured list, or null when the list is shorter.
template <class T>
const T* entry(const std::vector<T>& list, int i) {
  return i >= 0 && static_cast<std::size_t>(i) < list.size() ? &list[static_cast<std::size_t>(i)] : nullptr;
}

}  // namespace frontend
