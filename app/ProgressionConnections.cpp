#include "app/ProgressionConnections.h"

#include <string>

#include "core/log/DevLog.h"
#include "engine/scene/SceneManager.h"
#include "gameplay/boot/SceneSwitcher.h"
#include "gameplay/run/ports/Port.h"
#include "progression/challenges/ChallengePorts.h"
#include "services/analytics/TrovikAnalytics.h"
#include "shop/payment/PaymentHandler.h"

namespace flipride {

namespace {

// Until the screens have a main-menu manager, the menu is there while its
// scene is loaded.
class MenuScenePort : public IChallengeMenu {
 public:
  bool IsMainMenuPresent() const override { return engine::SceneManager::IsLoaded(SceneSwitcher::SCENE_NAME_MENU); }
};

// A skip's video goes through the rewarded-video payments of the shop.
class RewardedVideoPort : public IChallengeRewardedVideo {
 public:
  void ShowRewardedVideo(const std::string& placement, std::function<void(bool)> done) override {
    IRewardedVideoPayments* payments = Port<IRewardedVideoPayments>::Current();
    if (!payments) {
      done(false);
      return;
    }
    payments->ShowRewardedVideo(placement,
                                [done](PaymentResponse response) { done(response == PaymentResponse::Success); });
  }
};

// The design events of challenges and achievements, parts joined by ":".
class ProgressionAnalyticsPort : public IProgressionAnalytics {
 public:
  void SendChallengeComplete(const std::string& challengeID, std::int32_t minutesPlayed) override {
    Send("ChalComplete:" + challengeID + ":" + std::to_string(minutesPlayed));
  }
  void SendChallengeCompleteInWorld(std::int32_t worldIndex, const std::string& challengeName) override {
    static const std::string suffix = "Challenge";
    if (challengeName.size() <= suffix.size() ||
        challengeName.compare(challengeName.size() - suffix.size(), suffix.size(), suffix) != 0) {
      ZK::DevLog::LogError("Analytics", "Challenge script name did not end in Challenge, please correct.");
      return;
    }
    Send("WorldRunSelect:World" + std::to_string(worldIndex) + ":" +
         challengeName.substr(0, challengeName.size() - suffix.size()));
  }
  void SendChallengeSkip(const std::string& challengeID, ChallengeSkipPayment payment) override {
    Send("ChalSkip:" + challengeID + ":" + (payment == ChallengeSkipPayment::Currency ? "Hard" : "RV"));
  }
  void SendChallengeRefreshOffered(const std::string& challengeID) override {
    TrovikAnalytics::SendRewardedVideoOffered("ChallengeRefresh", challengeID);
  }
  void SendChallengeRefreshRewarded() override { Send("RewardVideos:ChallengeRefresh"); }
  void NewAchievementStepCompleted(const std::string& achievementID, std::int32_t step,
                                   std::int32_t minutesPlayed) override {
    Send("AchievementStepCompleted:" + achievementID + ":" + std::to_string(step) + ":" +
         std::to_string(minutesPlayed));
  }

 private:
  static void Send(const std::string& event) { TrovikAnalytics::SendDesignEvent(event); }
};

struct ProgressionPorts {
  MenuScenePort menu;
  RewardedVideoPort video;
  ProgressionAnalyticsPort analytics;
};

ProgressionPorts& Ports() {
  static ProgressionPorts ports;
  return ports;
}

}  // namespace

void ConnectProgressionNeighbours() {
  ProgressionPorts& p = Ports();
  Port<IChallengeMenu>::Install(&p.menu);
  Port<IChallengeRewardedVideo>::Install(&p.video);
  Port<IProgressionAnalytics>::Install(&p.analytics);
}

void DisconnectProgressionNeighbours() {
  ProgressionPorts& p = Ports();
  Port<IChallengeMenu>::Uninstall(&p.menu);
  Port<IChallengeRewardedVideo>::Uninstall(&p.video);
  Port<IProgressionAnalytics>::Uninstall(&p.analytics);
}

}  // namespace flipride
