/*
 * Supplies the challenges, the notification planner and the stunt checker with what they need from
 * other layers. Each adapter looks up its manager, settings or payment port at the time of the
 * call, so nothing is cached, and each has an answer ready for when that source is absent. The
 * adapters live in one static, whose addresses ConnectChallenges installs and DisconnectChallenges
 * uninstalls.
 */
#include "app/ChallengeConnections.h"

#include <optional>
#include <string>

#include "engine/scene/SceneManager.h"
#include "gameplay/boot/SceneSwitcher.h"
#include "gameplay/run/ports/Port.h"
#include "gameplay/run/ports/ProgressionPorts.h"
#include "progression/challenges/ChallengeManager.h"
#include "progression/challenges/ChallengePorts.h"
#include "progression/challenges/ChallengeSettings.h"
#include "services/analytics/TrovikAnalytics.h"
#include "services/notifications/LocalNotificationScheduler.h"
#include "shop/payment/PaymentHandler.h"

namespace flipride {

namespace {

// Until the screens have a main-menu manager, the menu is there while its
// scene is loaded.
class MenuScenePort : public IChallengeMenu {
 public:
  // A loaded scene is the whole test, so the menu counts as present even if another scene is
  // loaded alongside it.
  bool IsMainMenuPresent() const override { return engine::SceneManager::IsLoaded(SceneSwitcher::SCENE_NAME_MENU); }
};

// A skip's video goes through the rewarded-video payments of the shop.
class RewardedVideoPort : public IChallengeRewardedVideo {
 public:
  void ShowRewardedVideo(const std::string& placement, std::function<void(bool)> done) override {
    IRewardedVideoPayments* payments = Port<IRewardedVideoPayments>::Current();
    if (!payments) {
      // With no payment port the callback is still called, at once and before this method returns,
      // so a waiting skip ends as failed instead of hanging.
      done(false);
      return;
    }
    // Success alone counts as watched; any other response reaches the caller as false. The
    // callback is copied into the lambda because the response may come after this method has
    // returned.
    payments->ShowRewardedVideo(placement,
                                [done](PaymentResponse response) { done(response == PaymentResponse::Success); });
  }
};

// The challenges' and achievements' reports through the game's analytics
// vocabulary.
class ChallengeAnalyticsPort : public IProgressionAnalytics {
 public:
  void SendChallengeComplete(const std::string& challengeID, std::int32_t minutesPlayed) override {
    TrovikAnalytics::SendChallengeComplete(challengeID, minutesPlayed);
  }
  void SendChallengeCompleteInWorld(std::int32_t worldIndex, const std::string& challengeName) override {
    TrovikAnalytics::SendChallengeCompleteInWorld(worldIndex, challengeName);
  }
  void SendChallengeSkip(const std::string& challengeID, ChallengeSkipPayment payment) override {
    // The two enums are translated by name, not by number: Currency stays Currency and any other
    // payment is reported as a rewarded video.
    const PaymentOption option =
        payment == ChallengeSkipPayment::Currency ? PaymentOption::Currency : PaymentOption::RewardedVideo;
    TrovikAnalytics::SendChallengeSkip(challengeID, static_cast<std::int32_t>(option));
  }
  void SendChallengeRefreshOffered(const std::string& challengeID) override {
    // A refresh offer has no event of its own; it is reported as a rewarded-video offer with the
    // challenge as its id.
    TrovikAnalytics::SendRewardedVideoOffered(TrovikAnalytics::RewardedVideoType::ChallengeRefresh, challengeID);
  }
  void SendChallengeRefreshRewarded() override {
    TrovikAnalytics::SendRewardedVideoRewarded(TrovikAnalytics::RewardedVideoType::ChallengeRefresh, "");
  }
  void NewAchievementStepCompleted(const std::string& achievementID, std::int32_t step,
                                   std::int32_t minutesPlayed) override {
    TrovikAnalytics::NewAchievementStepCompleted(achievementID, step, minutesPlayed);
  }
};

// The notification planner's challenge timer: the lockout that ends last,
// none while nothing is locked out (or no challenge manager lives).
class ChallengeLockoutsPort : public IChallengeLockouts {
 public:
  std::optional<ZK::TimeSpan> GetLastExpiringChallengeTime() const override {
    const ChallengeManager* manager = ChallengeManager::Instance();
    if (!manager) return std::nullopt;
    const ZK::TimeSpan latest = manager->GetLastExpiringChallengeTime();
    // Zero or a negative span means that no lockout is running, so it becomes no value. With 90
    // seconds left the planner gets 90 seconds; with 0 it gets none.
    if (latest <= ZK::TimeSpan()) return std::nullopt;
    return latest;
  }
};

// The stunt checker's "upside down" is the challenge settings' one: those of
// the running challenge manager, else the settings root's.
class UpsideDownTolerancePort : public IUpsideDownTolerance {
 public:
  float UpsideDownAngleFlexibility() const override {
    const ChallengeManager* manager = ChallengeManager::Instance();
    const ChallengeManagerSettings* settings = manager ? manager->Settings() : nullptr;
    // Also reached when a manager exists but has no settings.
    if (!settings) settings = ChallengeManagerSettings::FromSettingsContainer();
    // The last resort is the default that the settings type itself declares, read from a
    // temporary, so the number is not repeated here.
    return settings ? settings->upsideDownAngleFlexibility : ChallengeManagerSettings{}.upsideDownAngleFlexibility;
  }
};

struct ChallengePorts {
  MenuScenePort menu;
  RewardedVideoPort video;
  ChallengeAnalyticsPort analytics;
  ChallengeLockoutsPort lockouts;
  UpsideDownTolerancePort upsideDown;
};

ChallengePorts& Ports() {
  static ChallengePorts ports;
  return ports;
}

}  // namespace

// The ports keep raw pointers into the static, which lives until the process exits.
void ConnectChallenges() {
  ChallengePorts& p = Ports();
  Port<IChallengeMenu>::Install(&p.menu);
  Port<IChallengeRewardedVideo>::Install(&p.video);
  Port<IProgressionAnalytics>::Install(&p.analytics);
  Port<IChallengeLockouts>::Install(&p.lockouts);
  Port<IUpsideDownTolerance>::Install(&p.upsideDown);
}

void DisconnectChallenges() {
  ChallengePorts& p = Ports();
  Port<IChallengeMenu>::Uninstall(&p.menu);
  Port<IChallengeRewardedVideo>::Uninstall(&p.video);
  Port<IProgressionAnalytics>::Uninstall(&p.analytics);
  Port<IChallengeLockouts>::Uninstall(&p.lockouts);
  Port<IUpsideDownTolerance>::Uninstall(&p.upsideDown);
}

}  // namespace flipride
