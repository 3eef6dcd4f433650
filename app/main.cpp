#include <csignal>
#include <cstdio>

#include "app/cli/Cli.h"
#ifdef IRONWAKE_WITH_WINDOW
#include "render/OpenWindow.h"
#else
#include "app/cli/WindowProgram.h"
#endif

int main(int argc, char** argv) {
  // Line by line even into a pipe, so that a session that is killed leaves its transcript so far.
  std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
  // Past a file-size limit a write then fails with an error the program reports (as it does a full
  // disk) instead of the process dying of the signal with nothing said.
  std::signal(SIGXFSZ, SIG_IGN);
#ifdef IRONWAKE_WITH_WINDOW
  return iw::app::runCli(argc, argv, iw::render::openWindow);
#else
  iw::app::runWindowProgramIfAsked(argc, argv);
  return iw::app::runCli(argc, argv);
#endif
}
