#pragma once
// A batch shared among the processes of an MPI job (`mpirun -np P ironwake-mpi simulate ...`).
#include <vector>

#include "app/simulation/BatchShare.h"

namespace iw::app {

class MpiShare : public BatchShare {
 public:
  MpiShare(int* argc, char*** argv);  // joins the job
  ~MpiShare() override;               // leaves it
  MpiShare(const MpiShare&) = delete;
  MpiShare& operator=(const MpiShare&) = delete;

  int rank() const override { return rank_; }
  int ranks() const override { return ranks_; }
  std::vector<std::string> gather(const std::string& mine) override;
  bool fromFirst(bool value) override;
  void tellDone(int done, bool last) override;
  int doneElsewhere(double seconds) override;
  bool othersFinished() const override;

 private:
  int rank_ = 0, ranks_ = 1;
  std::vector<int> heardDone_;  // on the first process: each one's latest count
  int finished_ = 0;            // on the first process: the others that said their last word
};

}  // namespace iw::app
