#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/events/EventAction.h"
#include "engine/asset/Fields.h"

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

// The analytics service's session count.
class IAnalyticsSession {
 public:
  virtual ~IAnalyticsSession() = default;
  virtual std::int32_t SessionID() const = 0;
};

// The kinds of rewarded-video opportunities; the revive offer reports
// ReviveWorld.
enum class RewardedVideoType : std::int32_t { ReviveWorld = 0 };
ENGINE_ENUM_NAMES(RewardedVideoType, ReviveWorld)

// The revive offer's reports: the incentive offered, then the one used.
class IReviveAnalytics {
 public:
  virtual ~IReviveAnalytics() = default;
  virtual void SendRewardedVideoOffered(RewardedVideoType type, const std::string& id) = 0;
  virtual void SendReviveHighScoreOffered() = 0;
  virtual void SendReviveChallengeOffered(const std::string& challengeClassName) = 0;
  virtual void SendReviveBonusOffered() = 0;
  virtual void SendNoReviveIncentiveOffered() = 0;
  virtual void SendReviveHighScoreUsed() = 0;
  virtual void SendReviveChallengeUsed(const std::string& challengeClassName) = 0;
  virtual void SendReviveBonusUsed() = 0;
  virtual void SendNoReviveIncentiveUsed() = 0;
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

// The consent screen of the boot: shown after the advertising SDK's answer
// was copied, while an answer is not Accepted, so that nobody plays before
// having been asked.
class IConsentScreen {
 public:
  virtual ~IConsentScreen() = default;
  // Puts the screen up when an answer is still to be given; false when
  // nothing is shown (both Accepted, or no screen to show).
  virtual bool Open() = 0;
  // The screen that Open put up has been answered and is gone.
  virtual bool IsAnswered() const = 0;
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
