#pragma once
// The connectivity probe shared by the splash and the connection checker: a plain GET of the
// configured address (setting "probe.url"); the connection counts as present when the request
// finished without an error and without an HTTP error status.
#include <memory>

#include "engine/core/Behaviour.h"

class ConnectivityProbe {
 public:
  // Sends the probe at once for `owner`; the result arrives in a later frame.
  explicit ConnectivityProbe(iw::Behaviour& owner);

  // Awaitable from a routine: resumes once the request has finished.
  auto finished() const {
    return iw::until([state = state_] { return state->done; });
  }
  bool connected() const { return state_->connected; }

 private:
  struct State {
    bool done = false;
    bool connected = false;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};
