/*
 * Waits out the delay in a routine, then tells the engine to quit.
 */
#include "engine/QuitAfter.h"

#include "engine/Engine.h"

namespace iw {

Routine QuitAfter::quitLater() {
  co_await realSeconds(seconds);
  engine().quit();
}

}  // namespace iw
