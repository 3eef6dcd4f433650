#pragma once
// What the player bot reads on the screen: the text of a label and the fill of a bar or picture,
// found by object path (or name) among the objects shown; nothing for a widget that is hidden. It
// also reads the two numbers of a counter ("12 / 30") and the number a label starts with ("x3" and
// "Ammo 25" read as 3 and 25: the first digits in the text).
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace iw {
class Engine;
}

namespace iw::app {

class HudReader {
 public:
  explicit HudReader(const Engine& engine) : engine_(engine) {}

  std::optional<std::string> text(std::string_view path) const;
  std::optional<float> fill(std::string_view path) const;
  std::optional<int> number(std::string_view path) const;
  std::optional<std::pair<int, int>> counter(std::string_view path) const;

  static std::optional<int> firstNumber(std::string_view text);
  static std::optional<std::pair<int, int>> parseCounter(std::string_view text);

 private:
  const Engine& engine_;
};

}  // namespace iw::app
