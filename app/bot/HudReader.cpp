/*
 * Turns widgets on the screen into plain values for the bot. Each read looks the object up afresh
 * through the engine and keeps nothing, so an answer holds only for the moment it was asked. A
 * missing object or component gives an empty result, which the number readers pass on.
 */
#include "app/bot/HudReader.h"

#include <charconv>

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace iw::app {
namespace {

// Reads the digits at the start of `text` into `value` and drops them; false when there are none.
bool digits(std::string_view& text, int& value) {
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // A number too big for an int also counts as none: from_chars reports an error for it, and the
  // text stays uncut.
  if (error != std::errc() || end == text.data()) return false;
  text.remove_prefix(static_cast<std::size_t>(end - text.data()));
  return true;
}

void skipSpaces(std::string_view& text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
}

}  // namespace

std::optional<std::string> HudReader::text(std::string_view path) const {
  const GameObject* object = engine_.find(path);
  const auto* label = object ? object->getComponent<Text>() : nullptr;
  if (!label) return std::nullopt;
  return label->text;
}

std::optional<float> HudReader::fill(std::string_view path) const {
  const GameObject* object = engine_.find(path);
  const auto* image = object ? object->getComponent<Image>() : nullptr;
  // A disabled image counts as not shown, which keeps "no bar" apart from a bar at 0.
  if (!image || !image->enabled()) return std::nullopt;
  return image->fillAmount;
}

std::optional<int> HudReader::number(std::string_view path) const {
  std::optional<std::string> shown = text(path);
  return shown ? firstNumber(*shown) : std::nullopt;
}

std::optional<std::pair<int, int>> HudReader::counter(std::string_view path) const {
  std::optional<std::string> shown = text(path);
  return shown ? parseCounter(*shown) : std::nullopt;
}

std::optional<int> HudReader::firstNumber(std::string_view text) {
  std::size_t at = text.find_first_of("0123456789");
  if (at == std::string_view::npos) return std::nullopt;
  // The cut drops a minus sign too: "-5" reads as 5.
  text.remove_prefix(at);
  int value = 0;
  if (!digits(text, value)) return std::nullopt;
  return value;
}

// The whole text has to be the pair: "12 / 30" gives 12 and 30, while "12" and "12 / 30 x" give
// none.
std::optional<std::pair<int, int>> HudReader::parseCounter(std::string_view text) {
  skipSpaces(text);
  int left = 0, right = 0;
  if (!digits(text, left)) return std::nullopt;
  skipSpaces(text);
  if (text.empty() || text.front() != '/') return std::nullopt;
  text.remove_prefix(1);
  skipSpaces(text);
  if (!digits(text, right)) return std::nullopt;
  skipSpaces(text);
  if (!text.empty()) return std::nullopt;
  return std::pair{left, right};
}

}  // namespace iw::app
