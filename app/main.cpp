#include <cstdio>

#include "app/Cli.h"
#ifdef IRONWAKE_WITH_WINDOW
#include "render/OpenWindow.h"
#else
#include "app/WindowProgram.h"
#endif

int main(int argc, char** argv) {
  // Line by line even into a pipe, so that a session that is killed leaves its transcript so far.
  std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
#ifdef IRONWAKE_WITH_WINDOW
  return iw::app::runCli(argc, argv, iw::render::openWindow);
#else
  iw::app::runWindowProgramIfAsked(argc, argv);
  return iw::app::runCli(argc, argv);
#endif
}
