#pragma once
// What a session came to, read from its transcript's lines (so a printed transcript, its JSON form
// and a batch report tell the same facts): each match's result, the player's deaths in it and what
// was bought, and the session's summary line.
#include <string>
#include <vector>

#include "app/session/TranscriptLine.h"

namespace iw {
class Engine;
}

namespace iw::app {

class TranscriptWriter;

struct MatchRecord {
  std::string mode;  // "waves" or "team"
  int map = 0;
  int level = 0;
  bool won = false;
  int cashBefore = 0;
  int cashAfter = 0;
  double seconds = 0.0;  // scaled time from the match's start to its result
  int deaths = 0;        // of the player
};

struct Purchase {
  std::string what;  // the item as the transcript names it; the first purchase of each counts
  int matchesBefore = 0;
};

class SessionTally {
 public:
  SessionTally(Engine& engine, TranscriptWriter& writer);

  const std::vector<MatchRecord>& matches() const { return matches_; }
  const std::vector<Purchase>& purchases() const { return purchases_; }
  // "summary matches=<k> wins=<w> cash=<before>-><after> time=<real seconds played>", when the
  // session played a match or `always`.
  void writeSummary(bool always = false);

 private:
  void heard(const TranscriptLine& line);

  Engine& engine_;
  TranscriptWriter& writer_;
  int cashBefore_ = 0;
  int deaths_ = 0;  // in the match under way
  std::vector<MatchRecord> matches_;
  std::vector<Purchase> purchases_;
};

}  // namespace iw::app
