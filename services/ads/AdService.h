#pragma once

#include <functional>
#include <string>

namespace flipride {

using InterstitialCallback = std::function<void(bool shown)>;

class IInterstitialHandler {
 public:
  virtual ~IInterstitialHandler() = default;
  // Calls `callback(shown)` once the interstitial closed, `callback(false)`
  // at once when the limiter refuses or no interstitial is registered.
  virtual void Show(const std::string& placement, InterstitialCallback callback) = 0;
};

// No advertising SDK here: no interstitial is ever registered, so every
// request answers "not shown" at once and is counted.
class StandInInterstitialHandler : public IInterstitialHandler {
 public:
  void Show(const std::string& placement, InterstitialCallback callback) override;
  int requests() const { return requests_; }

 private:
  int requests_ = 0;
};

// The interstitial pacing.
class InterstitialManager {
 public:
  // True when the pacing would show an interstitial now; never without ads.
  static bool ShouldShow() { return false; }
};

// The core's ad service as gameplay reaches it.
class AdService {
 public:
  IInterstitialHandler& Interstitial() { return interstitial_; }

 private:
  StandInInterstitialHandler interstitial_;
};

}  // namespace flipride
