#pragma once

#include "core/events/EventAction.h"
#include "core/time/DateTime.h"

namespace ZK::NetworkTime {

// A UTC clock that changing the device clock does not move.
class ITrustedTime {
 public:
  virtual ~ITrustedTime() = default;

  virtual void Initialize() = 0;
  // Kind UTC.
  virtual DateTime UtcNow() const = 0;
  // True when the last answer was a network time.
  virtual bool ConfidenceIsHigh() const = 0;
  // Raised on the main thread after an answer with status Success.
  virtual EventAction& OnTimeUpdated() = 0;
  // Raised on the main thread after an answer with any other status.
  virtual EventAction& OnTimeRequestFailed() = 0;
  // Asks for network time now, or takes a finished answer over.
  virtual void RequestTime() = 0;
};

}  // namespace ZK::NetworkTime
