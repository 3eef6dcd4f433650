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
  // The first process's `value`, on every process (which all call it).
  virtual bool fromFirst(bool value) = 0;

  // Progress among the processes: every process but the first tells the first how many of its
  // sessions are done, the last time with `last` set; the first adds up what it has heard.
  virtual void tellDone(int done, bool last) = 0;
  // On the first process: the sessions the others have done by their latest word, after waiting up
  // to `seconds` for news.
  virtual int doneElsewhere(double seconds) = 0;
  // On the first process: whether every other one has said its last word.
  virtual bool othersFinished() const = 0;
};

}  // namespace iw::app
