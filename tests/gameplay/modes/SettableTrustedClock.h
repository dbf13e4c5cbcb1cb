#pragma once

#include "core/events/EventAction.h"
#include "core/time/DateTime.h"
#include "core/time/ITrustedTime.h"

namespace runtest {

// A network clock the test moves by hand, with or without confidence in its
// answer (an unconfident answer counts as invalid trusted time).
class SettableTrustedClock final : public ZK::NetworkTime::ITrustedTime {
 public:
  explicit SettableTrustedClock(ZK::DateTime start) : now(start) {}

  void Initialize() override {}
  ZK::DateTime UtcNow() const override { return now; }
  bool ConfidenceIsHigh() const override { return confident; }
  ZK::EventAction& OnTimeUpdated() override { return updated; }
  ZK::EventAction& OnTimeRequestFailed() override { return failed; }
  void RequestTime() override {}

  ZK::DateTime now;
  bool confident = true;
  ZK::EventAction updated, failed;
};

}  // namespace runtest
