#pragma once
// A hashed timing wheel for waits on one clock. Entries fall into slots of 1/64 s; each frame only
// the slots the clock passed are visited, so a frame costs what is due plus one partly-due slot,
// however many entries wait further ahead. Entries come out in (wake time, insertion) order.
// One turn of the wheel is 4 s: short enough that the slots in use stay in cache, while a longer
// wait simply stays in its slot for further turns.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

namespace iw {

template <class Payload>
class TimerWheel {
 public:
  // Waits compare with this much slack so that a wait of 0.5 s resumes after 30 frames of 1/60 s
  // although the summed frame times fall a rounding error short.
  static constexpr double kEpsilon = 1e-9;

  struct Entry {
    double wake;
    Payload payload;
  };

  // Every slot starts with room for a few entries, so the first turns of a new wheel do not grow
  // its slots in the middle of play.
  TimerWheel() : slots_(kSlotCount) {
    for (auto& slot : slots_) slot.reserve(kSlotReserve);
  }

  void add(double wake, Payload payload) {
    std::int64_t slot = std::max(slotOf(wake), cursor_);
    slots_[index(slot)].push_back({wake, std::move(payload)});
    ++size_;
  }

  // Appends every entry due at `now` to `due`, in (wake, insertion) order, and removes them.
  void collectDue(double now, std::vector<Entry>& due) {
    std::size_t first = due.size();
    std::int64_t last = slotOf(now + kEpsilon);
    std::int64_t from = last - cursor_ >= static_cast<std::int64_t>(kSlotCount) ? last - kSlotCount + 1 : cursor_;
    for (std::int64_t slot = from; slot <= last && size_ > 0; ++slot) {
      auto& entries = slots_[index(slot)];
      if (entries.empty()) continue;
      // Mostly a visited slot is due as a whole: it is handed over in one piece.
      if (std::all_of(entries.begin(), entries.end(), [&](const Entry& e) { return e.wake <= now + kEpsilon; })) {
        size_ -= entries.size();
        if (due.empty()) {
          due.swap(entries);
        } else {
          due.insert(due.end(), std::make_move_iterator(entries.begin()), std::make_move_iterator(entries.end()));
        }
        entries.clear();
        continue;
      }
      std::size_t kept = 0;
      for (Entry& e : entries) {
        if (e.wake > now + kEpsilon) {
          if (&entries[kept] != &e) entries[kept] = std::move(e);
          ++kept;
        } else {
          due.push_back(std::move(e));
        }
      }
      size_ -= entries.size() - kept;
      entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(kept), entries.end());
    }
    cursor_ = std::max(cursor_, last);
    // Slots keep their entries in insertion order and are visited in time order, so the batch is
    // nearly always sorted already; the insertion sort keeps equal wake times in insertion order.
    auto begin = due.begin() + static_cast<std::ptrdiff_t>(first);
    for (auto it = begin; it != due.end(); ++it) {
      if (it == begin || !(it->wake < (it - 1)->wake)) continue;
      Entry moving = std::move(*it);
      auto hole = it;
      do {
        *hole = std::move(*(hole - 1));
        --hole;
      } while (hole != begin && moving.wake < (hole - 1)->wake);
      *hole = std::move(moving);
    }
  }

  std::size_t size() const { return size_; }

 private:
  static constexpr double kSlotsPerSecond = 64.0;
  static constexpr std::size_t kSlotCount = 256;
  static constexpr std::size_t kSlotReserve = 4;

  // Clock times are never negative, so truncation is the floor.
  static std::int64_t slotOf(double t) { return t > 0.0 ? static_cast<std::int64_t>(t * kSlotsPerSecond) : 0; }
  static std::size_t index(std::int64_t slot) { return static_cast<std::size_t>(slot) & (kSlotCount - 1); }

  std::vector<std::vector<Entry>> slots_;
  std::int64_t cursor_ = 0;  // the last slot visited; earlier slots hold only later turns' entries
  std::size_t size_ = 0;
};

}  // namespace iw
