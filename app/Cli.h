#pragma once
#include "app/FrameObserver.h"

namespace iw::app {
// Runs the `ironwake` command line; returns the process exit code. `window` opens the window of
// `play --window`; a program built without one leaves it empty and refuses the option.
int runCli(int argc, char** argv, const WindowFactory& window = {});
}  // namespace iw::app
