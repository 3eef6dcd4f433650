/*
 * Shares a batch over MPI_COMM_WORLD, with rank 0 as the collecting side. Progress counts travel
 * as single messages that rank 0 polls for, while fromFirst and gather are collective calls that
 * every process must reach in the same order, or the job blocks. The object spans MPI's own life,
 * from MPI_Init to MPI_Finalize.
 */
#include "app/mpi/MpiShare.h"

#include <mpi.h>

#include <chrono>
#include <numeric>
#include <thread>

namespace iw::app {

namespace {

constexpr int kProgressTag = 1;

}  // namespace

MpiShare::MpiShare(int* argc, char*** argv) {
  MPI_Init(argc, argv);
  MPI_Comm_rank(MPI_COMM_WORLD, &rank_);
  MPI_Comm_size(MPI_COMM_WORLD, &ranks_);
  heardDone_.assign(static_cast<std::size_t>(ranks_), 0);
}

MpiShare::~MpiShare() { MPI_Finalize(); }

bool MpiShare::fromFirst(bool value) {
  int word = value ? 1 : 0;
  MPI_Bcast(&word, 1, MPI_INT, 0, MPI_COMM_WORLD);
  return word != 0;
}

void MpiShare::tellDone(int done, bool last) {
  // A last word is sent as -(done + 1), so that every message is one int.
  int word = last ? -(done + 1) : done;
  MPI_Send(&word, 1, MPI_INT, 0, kProgressTag, MPI_COMM_WORLD);
}

int MpiShare::doneElsewhere(double seconds) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  for (;;) {
    int waiting = 0;
    MPI_Status status;
    MPI_Iprobe(MPI_ANY_SOURCE, kProgressTag, MPI_COMM_WORLD, &waiting, &status);
    if (waiting) {
      int word = 0;
      MPI_Recv(&word, 1, MPI_INT, status.MPI_SOURCE, kProgressTag, MPI_COMM_WORLD, MPI_STATUS_IGNORE);
      // Undoes tellDone's coding: -1 is a last word of 0, -8 one of 7. Counts are running totals,
      // so a newer one replaces the older.
      heardDone_[static_cast<std::size_t>(status.MPI_SOURCE)] = word < 0 ? -word - 1 : word;
      if (word < 0) ++finished_;
      // Takes the next message before looking at the clock, so even a wait of 0 seconds drains
      // what has arrived.
      continue;
    }
    if (std::chrono::steady_clock::now() >= until) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return std::accumulate(heardDone_.begin(), heardDone_.end(), 0);
}

bool MpiShare::othersFinished() const { return finished_ == ranks_ - 1; }

std::vector<std::string> MpiShare::gather(const std::string& mine) {
  int size = static_cast<int>(mine.size());
  // Stays empty away from rank 0, where gather then returns no parts.
  std::vector<int> sizes(static_cast<std::size_t>(rank_ == 0 ? ranks_ : 0));
  MPI_Gather(&size, 1, MPI_INT, sizes.data(), 1, MPI_INT, 0, MPI_COMM_WORLD);
  std::vector<int> offsets(sizes.size());
  // Sizes 3, 0, 2 give offsets 0, 3, 3, so an empty part keeps its place.
  if (!sizes.empty()) std::exclusive_scan(sizes.begin(), sizes.end(), offsets.begin(), 0);
  std::string all(static_cast<std::size_t>(std::accumulate(sizes.begin(), sizes.end(), 0)), '\0');
  MPI_Gatherv(mine.data(), size, MPI_CHAR, all.data(), sizes.data(), offsets.data(), MPI_CHAR, 0, MPI_COMM_WORLD);
  std::vector<std::string> parts;
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    parts.push_back(all.substr(static_cast<std::size_t>(offsets[i]), static_cast<std::size_t>(sizes[i])));
  }
  return parts;
}

}  // namespace iw::app
