#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/events/EventAction.h"

namespace flipride {

class BaseMode;
class RunState;

// The analytics facade's reports that gameplay sends.
class IGameplayAnalytics {
 public:
  virtual ~IGameplayAnalytics() = default;
  // One item-used report for each equipped cosmetic.
  virtual void SendItemUsed() = 0;
  virtual void SendEndlessModeDeath(const BaseMode& mode, const RunState& runState) = 0;
  virtual void SendEndlessModeStart(const BaseMode& mode) = 0;
  virtual void SendEndlessModeFinish(const BaseMode& mode, const RunState& runState) = 0;
};

// The run placement: the source tag of rewards granted from a run.
class IRunPlacement {
 public:
  virtual ~IRunPlacement() = default;
  virtual std::string PlacementTag() const = 0;
};

// Interstitial pacing and the ad service's interstitial handler.
class IInterstitials {
 public:
  virtual ~IInterstitials() = default;
  // The pacing would show one now.
  virtual bool ShouldShow() const = 0;
  // Calls `done(shown)` once the interstitial closed, or `done(false)` at
  // once when none can be shown.
  virtual void Show(const std::string& placement, std::function<void(bool shown)> done) = 0;
};

enum class ConsentTypes : std::int32_t { GDPR = 0, AgeRestricted = 1 };

// The user-consent service and the advertising SDK's stored answer.
class IUserConsent {
 public:
  virtual ~IUserConsent() = default;
  // The consent value the advertising SDK holds.
  virtual bool PublisherConsent() const = 0;
  virtual void SetConsentStatus(ConsentTypes type, bool accepted) = 0;
};

// Closes the analytics bookkeeping of the last shop visit.
class IShopAnalytics {
 public:
  virtual ~IShopAnalytics() = default;
  virtual void SendEvents() = 0;
};

// The banner ads' room on screen.
class IBannerManager {
 public:
  // Pixels of a banner edge that the view may still cover.
  static constexpr float SAFETY_PIXELS = 3.0f;
  virtual ~IBannerManager() = default;
  // Screen height in pixels taken by a banner at the bottom and at the top;
  // 0 when there is none.
  virtual float bottomOffset() const = 0;
  virtual float topOffset() const = 0;
};

// Raised when a banner is shown, hidden or resized; the ad service forwards
// its own event here.
struct BannerEvents {
  static inline ZK::EventAction OnBannerChanged;
};

}  // namespace flipride
