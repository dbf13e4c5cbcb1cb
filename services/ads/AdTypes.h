#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/events/EventAction.h"
#include "engine/asset/Fields.h"

namespace ZK::Ads {

enum class RewardedAdState : std::int32_t { NotAvailable = 0, ClosedWithReward = 1, ClosedEarly = 2, Error = 3 };
ENGINE_ENUM_NAMES(RewardedAdState, NotAvailable, ClosedWithReward, ClosedEarly, Error)

// How one rewarded video ended.
struct RewardedAdResult {
  std::string placement;
  RewardedAdState state = RewardedAdState::NotAvailable;
  // Empty unless a platform reports one.
  std::string error;

  RewardedAdResult(std::string placementName, RewardedAdState adState, std::string errorText = {})
      : placement(std::move(placementName)), state(adState), error(std::move(errorText)) {}
};

using RewardedAdCallback = std::function<void(const RewardedAdResult&)>;
// True when an interstitial was shown.
using InterstitialCallback = std::function<void(bool)>;

class IRewardedAdHandler {
 public:
  virtual ~IRewardedAdHandler() = default;
  // `intentToOffer`: the game is about to offer a video under `placement`.
  virtual bool IsAvailable(const std::string& placement, bool intentToOffer) = 0;
  virtual void Show(const std::string& placement, RewardedAdCallback callback) = 0;
};

class IBannerHandler {
 public:
  virtual ~IBannerHandler() = default;
  // Raised after a show has completed and after a hide.
  virtual EventAction& StateChanged() = 0;
  virtual bool IsVisible() const = 0;
  // Height on screen, pixels.
  virtual std::int32_t Size() const = 0;
  virtual std::int32_t Position() const = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

class IInterstitialLimiter {
 public:
  virtual ~IInterstitialLimiter() = default;
  virtual bool ShouldShow(const std::string& placement) = 0;
};

class IInterstitialHandler {
 public:
  virtual ~IInterstitialHandler() = default;
  virtual void Show(const std::string& placement, InterstitialCallback callback) = 0;
  // Null clears the limiter.
  virtual void SetLimiter(IInterstitialLimiter* limiter) = 0;
};

// An ad network as the ad service reaches it.
class IAdPlatform {
 public:
  virtual ~IAdPlatform() = default;
  virtual void Initialize() = 0;
  virtual EventAction& Initialized() = 0;
  virtual IRewardedAdHandler* GetRewardedAdHandler() = 0;
  virtual IBannerHandler* GetBannerHandler() = 0;
  virtual IInterstitialHandler* GetInterstitialHandler() = 0;
};

}  // namespace ZK::Ads
