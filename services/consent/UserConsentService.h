#pragma once

#include <map>
#include <optional>

#include "gameplay/run/ports/PlatformServicesPorts.h"

namespace flipride {

// The user's consent answers (GDPR, age restriction), held for the ad and
// analytics services.
class UserConsentService {
 public:
  void SetConsentStatus(ConsentTypes type, bool accepted) { statuses_[type] = accepted; }
  std::optional<bool> GetConsentStatus(ConsentTypes type) const;

 private:
  std::map<ConsentTypes, bool> statuses_;
};

}  // namespace flipride
