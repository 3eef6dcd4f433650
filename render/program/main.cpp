// The window program, `ironwake-window`: the `ironwake` command line whose `play --window` opens the
// window. `ironwake` itself loads none of the window's libraries and hands such a command line here.
#include "app/cli/Cli.h"
#include "render/OpenWindow.h"

int main(int argc, char** argv) { return iw::app::runCli(argc, argv, iw::render::openWindow); }
