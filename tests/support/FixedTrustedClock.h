#pragma once

#include "core/events/EventAction.h"
#include "core/time/DateTime.h"
#include "core/time/DeviceClock.h"
#include "core/time/ITrustedTime.h"
#include "core/time/TrustedTimeSource.h"

namespace testsupport {

// A network clock that always has its answer: installed as the trusted time
// while it lives, reading `now`, with the device clock set to the same
// moment so the trusted time counts as valid.
class FixedTrustedClock : public ZK::NetworkTime::ITrustedTime {
 public:
  explicit FixedTrustedClock(ZK::DateTime utc) { Set(utc); }
  ~FixedTrustedClock() override {
    ZK::TrustedTimeSource::Set(nullptr);
    ZK::DeviceClock::Override({});
  }

  // Moves both clocks.
  void Set(ZK::DateTime utc) {
    now = utc;
    ZK::DeviceClock::Override([this] { return now; });
    ZK::TrustedTimeSource::Set(this);
  }
  void SetLocal(ZK::DateTime local) { Set(local.ToUniversalTime()); }

  void Initialize() override {}
  ZK::DateTime UtcNow() const override { return now; }
  bool ConfidenceIsHigh() const override { return true; }
  ZK::EventAction& OnTimeUpdated() override { return updated_; }
  ZK::EventAction& OnTimeRequestFailed() override { return failed_; }
  void RequestTime() override {}

  ZK::DateTime now;

 private:
  ZK::EventAction updated_;
  ZK::EventAction failed_;
};

}  // namespace testsupport
