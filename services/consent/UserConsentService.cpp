#include "services/consent/UserConsentService.h"

namespace flipride {

std::optional<bool> UserConsentService::GetConsentStatus(ConsentTypes type) const {
  auto it = statuses_.find(type);
  if (it == statuses_.end()) return std::nullopt;
  return it->second;
}

}  // namespace flipride
