#pragma once
// Ctrl-C (SIGINT) as a request to stop: a session finishes the frame it is in and reports what it
// did. Only the first one is caught; a second ends the process at once, as it would without this.
namespace iw::app {

void stopOnInterrupt();
bool interruptRequested();

}  // namespace iw::app
