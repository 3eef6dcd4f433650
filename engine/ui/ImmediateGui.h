#pragma once
// The immediate-mode interface: labels drawn during the UI pass of each frame, at a depth. Headless,
// the labels of the latest pass are kept so that tests and transcripts can read them.
#include <string>
#include <vector>

#include "engine/scene/FieldCodecs.h"

namespace iw {

struct Rect {
  float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
  bool operator==(const Rect&) const = default;
  static void reflect(FieldList<Rect>& f) {
    f.field("x", &Rect::x).field("y", &Rect::y).field("width", &Rect::width).field("height", &Rect::height);
  }
};

struct GuiStyle {
  int fontSize = 14;
  Color textColor;
  static void reflect(FieldList<GuiStyle>& f) {
    f.field("fontSize", &GuiStyle::fontSize).field("textColor", &GuiStyle::textColor);
  }
};

class ImmediateGui {
 public:
  struct Label {
    Rect rect;
    std::string text;
    GuiStyle style;
    int depth;
  };

  int depth = 0;  // lower depths draw on top

  void label(const Rect& rect, const std::string& text, const GuiStyle& style) {
    drawn_.push_back({rect, text, style, depth});
  }
  // The engine starts each UI pass with an empty list.
  void beginPass() { drawn_.clear(); }
  const std::vector<Label>& drawn() const { return drawn_; }

 private:
  std::vector<Label> drawn_;
};

}  // namespace iw
