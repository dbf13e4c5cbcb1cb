#include "services/ads/AdService.h"

namespace flipride {

void StandInInterstitialHandler::Show(const std::string&, InterstitialCallback callback) {
  ++requests_;
  if (callback) callback(false);
}

}  // namespace flipride
