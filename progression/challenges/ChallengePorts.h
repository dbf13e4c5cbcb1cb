#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/events/EventAction.h"
#include "core/util/Port.h"

namespace flipride {

// The main menu as the challenges see it: the manager moves claimed
// challenges to Done only while it is shown.
class IChallengeMenu {
 public:
  virtual ~IChallengeMenu() = default;
  virtual bool IsMainMenuPresent() const = 0;
};

// A rewarded video for a challenge skip, shown under a placement and
// answered once: true when it was watched to the end.
class IChallengeRewardedVideo {
 public:
  virtual ~IChallengeRewardedVideo() = default;
  virtual void ShowRewardedVideo(const std::string& placement, std::function<void(bool rewarded)> done) = 0;
};

// The payment kinds that challenge skips report.
enum class ChallengeSkipPayment : std::int32_t { RewardedVideo = 2, Currency = 4 };

// The analytics sends of challenges and achievements.
class IProgressionAnalytics {
 public:
  virtual ~IProgressionAnalytics() = default;
  virtual void SendChallengeComplete(const std::string& challengeID, std::int32_t minutesPlayed) = 0;
  virtual void SendChallengeCompleteInWorld(std::int32_t worldIndex, const std::string& challengeName) = 0;
  virtual void SendChallengeSkip(const std::string& challengeID, ChallengeSkipPayment payment) = 0;
  // The rewarded-video type "ChallengeRefresh".
  virtual void SendChallengeRefreshOffered(const std::string& challengeID) = 0;
  virtual void SendChallengeRefreshRewarded() = 0;
  virtual void NewAchievementStepCompleted(const std::string& achievementID, std::int32_t step,
                                           std::int32_t minutesPlayed) = 0;
};

// Economy events that the meta challenges count, raised by the wiring of
// the services that own them.
struct MetaChallengeSignals {
  static inline ZK::EventAction LootboxOpened;
};

}  // namespace flipride
