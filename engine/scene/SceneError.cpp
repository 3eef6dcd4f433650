/*
 * Joins the problems into the exception's message, a line break between two, and keeps the list
 * itself for callers.
 */
#include "engine/scene/SceneError.h"

namespace iw {
namespace {
std::string joinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    if (!text.empty()) text += '\n';
    text += line;
  }
  return text;
}
}  // namespace

SceneError::SceneError(const std::vector<std::string>& problems)
    : std::runtime_error(joinLines(problems)), problems_(problems) {}

}  // namespace iw
