#pragma once
// The backend used when analytics has nowhere to go: every event is dropped.
#include "engine/analytics/AnalyticsBackend.h"

namespace iw {

class NullAnalyticsBackend final : public AnalyticsBackend {
 public:
  void send(const AnalyticsEvent&) override {}
  void flush() override {}
  bool delivers() const override { return false; }
};

}  // namespace iw
