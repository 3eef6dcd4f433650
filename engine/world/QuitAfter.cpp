/*
 * Waits in a coroutine, then asks the engine to quit.
 */
#include "engine/world/QuitAfter.h"

#include "engine/core/Engine.h"

namespace iw {

Routine QuitAfter::quitLater() {
  co_await realSeconds(seconds);
  engine().quit();
}

}  // namespace iw
