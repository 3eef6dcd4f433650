#pragma once
// The countdown a match shows as "mm:ss": minutes and seconds counted down by the frame's scaled
// time, the seconds rolling over to 60 while minutes are left. The owner keeps `min`, `sec` and
// `secd` as its own fields (the statistics read them); this holds what the display shows, so the
// text is rebuilt only when a shown value changes.
namespace iw {
class Text;
}

class MatchTimer {
 public:
  // One frame: shows the time, then takes `delta` seconds off. Returns true once both minutes and
  // seconds are at or below 0 (the time has run out).
  bool advance(float& min, float& sec, int& secd, float delta, iw::Text* display);

 private:
  int shownMin_ = -1, shownSec_ = -1;
};
