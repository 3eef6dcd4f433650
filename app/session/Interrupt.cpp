/*
 * The first SIGINT after stopOnInterrupt sets a flag that stays set for the life of the process.
 * The handler does nothing but store to a lock-free atomic, which a signal handler is allowed to
 * do.
 */
#include "app/session/Interrupt.h"

#include <atomic>
#include <csignal>

namespace iw::app {
namespace {

std::atomic<bool> requested{false};
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");

void onInterrupt(int) { requested.store(true, std::memory_order_relaxed); }

}  // namespace

void stopOnInterrupt() {
  struct sigaction action {};
  action.sa_handler = onInterrupt;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESETHAND;  // the next Ctrl-C is the default one
  sigaction(SIGINT, &action, nullptr);
}

bool interruptRequested() { return requested.load(std::memory_order_relaxed); }

}  // namespace iw::app
