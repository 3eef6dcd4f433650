#include <cstdio>

#include "app/cli/Cli.h"
#include "app/mpi/MpiShare.h"

// `ironwake` whose simulate batches are shared among the processes of an MPI job.
int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
  iw::app::MpiShare share(&argc, &argv);
  return iw::app::runCli(argc, argv, {}, &share);
}
