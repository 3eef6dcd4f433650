#pragma once
// How the sessions of a batch are shared among processes (on one machine or many): this process
// plays the sessions whose number modulo ranks() is rank(), and the first process gathers what
// every process played and writes the report.
#include <string>
#include <vector>

namespace iw::app {

class BatchShare {
 public:
  virtual ~BatchShare() = default;
  virtual int rank() const = 0;
  virtual int ranks() const = 0;
  // Every process's `mine`, in rank order, on rank 0; nothing on the others.
  virtual std::vector<std::string> gather(const std::string& mine) = 0;
};

}  // namespace iw::app
