#pragma once
// A scene, template or data file that is not sound. The message lists every problem found, one a
// line, each naming the file, the object path and the field.
#include <stdexcept>
#include <string>
#include <vector>

namespace iw {

class SceneError : public std::runtime_error {
 public:
  explicit SceneError(const std::vector<std::string>& problems);
  explicit SceneError(const std::string& problem) : SceneError(std::vector<std::string>{problem}) {}
  const std::vector<std::string>& problems() const { return problems_; }

 private:
  std::vector<std::string> problems_;
};

}  // namespace iw
