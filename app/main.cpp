#include <cstdio>

#include "app/Cli.h"

int main(int argc, char** argv) {
  // Line by line even into a pipe, so that a session that is killed leaves its transcript so far.
  std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
  return iw::app::runCli(argc, argv);
}
