/*
 * Runs the command line here, unless the window program takes over the process.
 */
#include "app/cli/Cli.h"
#include "app/cli/WindowProgram.h"

int main(int argc, char** argv) {
  iw::app::runWindowProgramIfAsked(argc, argv);
  return iw::app::runCli(argc, argv);
}
