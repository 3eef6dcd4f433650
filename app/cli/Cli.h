#pragma once
#include "app/session/FrameObserver.h"

namespace iw::app {

class BatchShare;

// Runs the `ironwake` command line; returns the process exit code. `window` opens the window of
// `play --window`; a program built without one leaves it empty and refuses the option. `share`, when
// given, spreads a simulate batch over the processes it joins.
int runCli(int argc, char** argv, const WindowFactory& window = {}, BatchShare* share = nullptr);
}  // namespace iw::app
