#include "app/Cli.h"

namespace iw::app {
int runCli(int, char**) { return 0; }
}
