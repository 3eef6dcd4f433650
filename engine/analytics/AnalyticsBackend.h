#pragma once
// Where the game's analytics events go. The game calls send() from its frame, so no backend lets
// send() wait on a file system or a network beyond the work of one short write or a queue push.
// Destroying a backend shuts it down: it hands over what it can within a bounded time.
#include "engine/analytics/AnalyticsEvent.h"

namespace iw {

class AnalyticsBackend {
 public:
  virtual ~AnalyticsBackend() = default;

  virtual void send(const AnalyticsEvent& event) = 0;
  // Asks for everything sent so far to be handed over now instead of when the backend would
  // otherwise get to it. Does not wait for a network.
  virtual void flush() = 0;
  // Whether events sent here go anywhere at all.
  virtual bool delivers() const { return true; }
};

}  // namespace iw
