/*
 * Keeps a list of reset functions and runs them in the order they were registered.
 */
#include "engine/core/ClassState.h"

#include <vector>

namespace iw {
namespace {
std::vector<ClassStateReset>& resets() {
  // Built on first use, so registering during static initialisation works whichever source file is
  // initialised first.
  static std::vector<ClassStateReset> all;
  return all;
}
}  // namespace

bool registerClassStateReset(ClassStateReset reset) {
  resets().push_back(reset);
  return true;
}

void resetAllClassState() {
  for (ClassStateReset reset : resets()) reset();
}

}  // namespace iw
