// The ad service and the publisher adapters over the advertising stand-in.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "services/AdsTestSupport.h"
#include "services/ads/AdPayment.h"
#include "services/ads/MobileAnalyticsInitializer.h"
#include "services/ads/QuandorAdsRewarded.h"
#include "services/ads/QuandorCrossPromo.h"

namespace adstest {
namespace {

using engine::LogType;
using ZK::Ads::RewardedAdResult;
using ZK::Ads::RewardedAdState;

// A platform that only counts its start.
class CountingPlatform : public ZK::Ads::IAdPlatform {
 public:
  int starts = 0;
  void Initialize() override {
    // Raises the event within the call, so a service over this platform is initialized as soon as
    // its own Initialize returns.
    ++starts;
    initialized_.Raise();
  }
  ZK::EventAction& Initialized() override { return initialized_; }
  // All three handlers are null: the service has to start on a platform that offers no ad format.
  ZK::Ads::IRewardedAdHandler* GetRewardedAdHandler() override { return nullptr; }
  ZK::Ads::IBannerHandler* GetBannerHandler() override { return nullptr; }
  ZK::Ads::IInterstitialHandler* GetInterstitialHandler() override { return nullptr; }

 private:
  ZK::EventAction initialized_;
};

// Says yes or no as told and counts what it is told.
class FixedLimiter : public flipride::IFixedInterstitialLimiter {
 public:
  // Read at each ShouldShow, so a test can change the answer between two shows.
  bool allow = true;
  int rewards = 0;
  int shown = 0;
  void OnAdRewardReceived() override { ++rewards; }
  void OnInterstitialShown() override { ++shown; }
  bool ShouldShow(const std::string&) override { return allow; }
};

// Implements only the general limiter interface and not the fixed one, which is what makes the
// interstitial handler refuse it.
class PlainLimiter : public ZK::Ads::IInterstitialLimiter {
 public:
  bool ShouldShow(const std::string&) override { return true; }
};

using AdServiceTest = AdsTest;

// The platform's start count stays at 1 after the second call, which only logs a warning. Without
// a platform the service logs an error and stays uninitialized instead of crashing.
TEST_F(AdServiceTest, ASecondInitializeLogsThatItIsDoneAndChangesNothing) {
  auto platform = std::make_shared<CountingPlatform>();
  ZK::Ads::AdService service(platform);
  service.Initialize();
  EXPECT_TRUE(service.IsInitialized());
  EXPECT_FALSE(service.Initializing());
  service.Initialize();
  EXPECT_EQ(platform->starts, 1);
  EXPECT_EQ(log_.Count(LogType::Warning, "Ads", "Initialization already completed."), 1u);

  ZK::Ads::AdService none(nullptr);
  none.Initialize();
  EXPECT_FALSE(none.IsInitialized());
  EXPECT_GE(log_.Count(LogType::Error, "Ads", "Ad platform is null!"), 1u);
}

// Compares addresses: the service must hand out the platform's own handler objects, and the core
// must find this same service, so that a limiter or setting given to one is seen through the
// other.
TEST_F(AdServiceTest, TheCoreMakesTheServiceOverThePublisherPlatformAndWiresItsHandlers) {
  StartCore();
  EXPECT_TRUE(Ads().IsInitialized());
  EXPECT_TRUE(Platform().IsInitialized());
  EXPECT_EQ(Ads().Interstitial(), &Platform().interstitialHandler);
  EXPECT_EQ(Ads().RewardedAd(), &Platform().rewardedHandler);
  EXPECT_EQ(Ads().Banner(), &Platform().bannerHandler);
  EXPECT_EQ(ZK::Core::GetService<ZK::Ads::AdService>(), &Ads());
}

// Every named state here has its own response. The value 9, which the table uses as an unknown
// state, must fall to Failure and not count as a reward.
TEST_F(AdServiceTest, RewardedStatesMapToPaymentResponses) {
  struct Case {
    RewardedAdState state;
    flipride::PaymentResponse response;
  };
  const Case cases[] = {
      {RewardedAdState::NotAvailable, flipride::PaymentResponse::NotAvailable},
      {RewardedAdState::ClosedWithReward, flipride::PaymentResponse::Success},
      {RewardedAdState::ClosedEarly, flipride::PaymentResponse::Cancelled},
      {RewardedAdState::Error, flipride::PaymentResponse::Failure},
      {static_cast<RewardedAdState>(9), flipride::PaymentResponse::Failure},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.state));
    std::optional<flipride::PaymentResponse> answered;
    flipride::AdPayment::Response(RewardedAdResult("Shop", c.state),
                                  [&](flipride::PaymentResponse r) { answered = r; });
    EXPECT_EQ(answered, c.response);
  }
  // A caller may pass no callback; the call must then simply return.
  flipride::AdPayment::Response(RewardedAdResult("Shop", RewardedAdState::Error), nullptr);
}

// The answer comes within the call, with no frame stepped, and carries the placement that was
// asked for, so a caller can tell which offer failed.
TEST_F(AdServiceTest, ARewardedShowWithoutAVideoAnswersNotAvailableAtOnce) {
  StartCore();
  Sdk().SetRewardedAvailable(false);
  std::optional<RewardedAdResult> result;
  Ads().RewardedAd()->Show("Revive", [&](const RewardedAdResult& r) { result = r; });
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(result->state, RewardedAdState::NotAvailable);
  EXPECT_EQ(result->placement, "Revive");
  EXPECT_EQ(Sdk().recorder().Count("rewarded"), 0u) << "the SDK is not asked";
}

// Follows the pacing count through both outcomes: a finished run makes it 1, the watched video
// sets it back to 0, the next run makes it 1 again, and the video closed early leaves it there.
TEST_F(AdServiceTest, ScriptedOutcomesAnswerTheNextVideosWatchedThenClosedEarly) {
  StartCore();
  int rewards = 0;
  const auto listener = ZK::Callback<>::Bind(this, [&] { ++rewards; });
  // This event is static and outlives the test, while the listener writes to a local counter, so
  // it is removed again below.
  flipride::QuandorAdsRewarded::onSuccessfullyWatchedRv.AddListener(listener);
  FixedLimiter limiter;
  Ads().Interstitial()->SetLimiter(&limiter);
  auto pacing = Make<flipride::InterstitialManager>("Pacing", [](auto&) {});

  // Outcomes are used up in order, one for each video shown.
  Sdk().QueueRewardedOutcomes({flipride::RewardedOutcome::Watched, flipride::RewardedOutcome::ClosedEarly});
  std::vector<RewardedAdState> states;
  std::vector<flipride::PaymentResponse> payments;
  auto collect = [&](const RewardedAdResult& r) {
    states.push_back(r.state);
    // Sends each result on through the payment mapping, so the states and the payment responses
    // are checked from the same two videos.
    flipride::AdPayment::Response(r, [&](flipride::PaymentResponse p) { payments.push_back(p); });
  };
  pacing->HandleOnRunFinished();
  Ads().RewardedAd()->Show("Shop", collect);
  EXPECT_TRUE(states.empty()) << "the answer comes on a later frame";
  engine_.StepFrame();
  EXPECT_EQ(pacing->RunsSinceLastAd(), 0) << "a watched video resets the pacing";
  pacing->HandleOnRunFinished();
  Ads().RewardedAd()->Show("Shop", collect);
  engine_.StepFrame();
  flipride::QuandorAdsRewarded::onSuccessfullyWatchedRv.RemoveListener(listener);

  EXPECT_EQ(states, (std::vector<RewardedAdState>{RewardedAdState::ClosedWithReward, RewardedAdState::ClosedEarly}));
  EXPECT_EQ(payments, (std::vector<flipride::PaymentResponse>{flipride::PaymentResponse::Success,
                                                              flipride::PaymentResponse::Cancelled}));
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(pacing->RunsSinceLastAd(), 1) << "closing early resets nothing";
  // Revenue belongs to the impression and not to the reward, so the video closed early counts as
  // well.
  EXPECT_EQ(Sdk().recorder().Count("revenue"), 2u) << "both videos were seen";
}

// Shows three times: without a limiter, with one that refuses and with one that allows. The first
// two answer false within the call; the third answers true a frame later.
TEST_F(AdServiceTest, AnInterstitialThroughTheLimiterIsReportedAndTellsTheLimiter) {
  StartCore();
  auto* handler = dynamic_cast<flipride::QuandorAdsInterstitials*>(Ads().Interstitial());
  ASSERT_NE(handler, nullptr);
  std::vector<bool> results, returned;
  // AdReturned must tell the same results in the same order as the callbacks, refusals included.
  handler->AdReturned.AddListener(ZK::Callback<bool>::Bind(this, [&](bool r) { returned.push_back(r); }));

  handler->Show("", [&](bool shown) { results.push_back(shown); });
  EXPECT_EQ(results, std::vector<bool>{false}) << "no limiter: false at once";
  EXPECT_EQ(Sdk().recorder().Count("interstitial"), 0u);

  FixedLimiter limiter;
  handler->SetLimiter(&limiter);
  limiter.allow = false;
  handler->Show("", [&](bool shown) { results.push_back(shown); });
  limiter.allow = true;
  handler->Show("", [&](bool shown) { results.push_back(shown); });
  // Still two answers: the allowed show is under way, and its callback waits for the next frame.
  EXPECT_EQ(results.size(), 2u);
  engine_.StepFrame();
  EXPECT_EQ(results, (std::vector<bool>{false, false, true}));
  EXPECT_EQ(returned, results);
  EXPECT_EQ(limiter.shown, 1);
  // Only the interstitial that was really shown is reported; the two refusals leave no design
  // event.
  const auto design = Product().Lines("design");
  ASSERT_EQ(design.size(), 1u);
  EXPECT_EQ(design[0]["name"], "ShownInterstitial");
  EXPECT_EQ(Sdk().recorder().Lines("interstitial")[0]["shown"], true);

  PlainLimiter plain;
  // The handler needs the fixed interface, whose extra calls tell it of shown ads and rewards, so
  // a plain limiter is rejected with an exception and not quietly accepted.
  EXPECT_THROW(handler->SetLimiter(&plain), std::bad_cast);
  // Null is allowed and takes the limiter away, here before the local one goes out of scope.
  handler->SetLimiter(nullptr);
  EXPECT_EQ(handler->limiter, nullptr);
}

// Calls hide twice and show twice, but the SDK gets one ask of each. The state already asked for
// is remembered, so a repeated call goes no further.
TEST_F(AdServiceTest, TheBannerAsksTheSdkOnlyWhenItsStateChanges) {
  StartCore();
  Platform().bannerHandler.settings = nullptr;
  EXPECT_EQ(Platform().bannerHandler.BannerAdUnit(), std::nullopt) << "no ad unit without the settings asset";
  flipride::QuandorSettings quandor;
  quandor.androidBannerId = "android-banner";
  quandor.iosBannerId = "ios-banner";
  Platform().bannerHandler.settings = &quandor;
  ZK::Ads::IBannerHandler& banner = *Ads().Banner();
  int changes = 0;
  banner.StateChanged().AddListener(ZK::Callback<>::Bind(this, [&] { ++changes; }));
  banner.Hide();
  // Before the first call there is no known state to compare with, so even a hide counts as a
  // change.
  EXPECT_EQ(changes, 1) << "the first hide ever still reaches the SDK and tells";
  banner.Hide();
  banner.Show();
  banner.Show();
  // Visible already answers true for the state asked for, although the change event waits for the
  // SDK's report on the next frame.
  EXPECT_TRUE(banner.IsVisible());
  EXPECT_EQ(changes, 1) << "shown is told once the SDK reports it";
  engine_.StepFrame();
  EXPECT_EQ(changes, 2);
  const auto asks = Sdk().recorder().Lines("banner");
  std::vector<std::string> actions;
  for (const auto& line : asks) actions.push_back(line["action"]);
  // The first two lines are the handler's asks; the other two follow once the banner is up. A
  // repeated hide or show would add a line here.
  EXPECT_EQ(actions, (std::vector<std::string>{"hide", "show", "shown", "background"}));
  EXPECT_EQ(asks.back()["adUnit"], "ios-banner");
  EXPECT_EQ(asks.back()["color"].dump(), "[0.0,0.0,0.0,1.0]");
  EXPECT_EQ(Product().Lines("design").back()["name"], "ShownBanner");
  // The settings are a local object, so the handler's pointer is cleared before they go.
  Platform().bannerHandler.settings = nullptr;
}

// Rounding up keeps the reserved space from being smaller than the banner: at a density of 2.625,
// a height of 50 gives 131.25 and so 132 pixels.
TEST_F(AdServiceTest, TheBannerSizeIsItsHeightTimesTheDensityRoundedUp) {
  StartCore();
  flipride::AdsStandInSettings settings;
  settings.bannerHeight = 50;
  Sdk().Configure(settings);
  const float density = Sdk().ScreenDensity();
  EXPECT_EQ(Ads().Banner()->Size(), static_cast<int>(std::ceil(50.0f * density)));
  // The SDK's background and the banner handler must agree on the size, or the layout would leave
  // a gap or an overlap.
  EXPECT_EQ(Sdk().BannerBackgroundSize(), Ads().Banner()->Size());
  EXPECT_EQ(Ads().Banner()->Position(), 0);
}

// Follows one impression from the interstitial handler through the SDK to the mobile analytics
// record.
TEST_F(AdServiceTest, EveryImpressionSendsAdImpressionWithItsSixParametersInOrder) {
  StartCore();
  auto* mobile = Make<flipride::MobileAnalyticsInitializer>("Mobile", [](auto&) {});
  mobile->Initialize();
  // Initialization finishes on a later frame; an impression before that would not be a fair check
  // of the event.
  engine_.StepFrame();
  ASSERT_TRUE(mobile->initialized);
  // Without a limiter the handler refuses each show, and there would be no impression to send.
  FixedLimiter limiter;
  Ads().Interstitial()->SetLimiter(&limiter);
  Ads().Interstitial()->Show("AfterRun", nullptr);
  engine_.StepFrame();

  engine::PlatformRecorder& record = flipride::PlatformServices::Current().mobile().recorder();
  EXPECT_EQ(record.Lines("collection").at(0)["enabled"], true) << "the SDK's GDPR answer is yes";
  const auto events = record.Lines("event");
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0]["name"], "ad_impression");
  // Comparing the dumped text also fixes the order of the parameters and their types: the value
  // has to stay a double, written 0.0, and the placement arrives as the ad format.
  EXPECT_EQ(events[0]["parameters"].dump(),
            R"([{"name":"ad_platform","string":"LocalMediation"},{"name":"ad_source","string":"LocalTestNetwork"},)"
            R"({"name":"ad_unit_name","string":"local-interstitial"},{"name":"ad_format","string":"AfterRun"},)"
            R"({"name":"value","double":0.0},{"name":"currency","string":"USD"}])");
}

TEST_F(AdServiceTest, WithoutGdprConsentMobileAnalyticsCollectsNothing) {
  StartCore();
  Sdk().SetGdprConsent(false);
  auto* mobile = Make<flipride::MobileAnalyticsInitializer>("Mobile", [](auto&) {});
  mobile->Initialize();
  engine_.StepFrame();
  FixedLimiter limiter;
  Ads().Interstitial()->SetLimiter(&limiter);
  Ads().Interstitial()->Show("", nullptr);
  engine_.StepFrame();
  engine::PlatformRecorder& record = flipride::PlatformServices::Current().mobile().recorder();
  EXPECT_EQ(record.Count("event"), 0u);
  EXPECT_EQ(record.Count("dropped_event"), 1u);
}

}  // namespace
}  // namespace adstest

namespace adstest {
namespace {

// The first frame only asks and the second brings the answer, so whenDone must not be raised while
// the promotion is still up.
TEST_F(AdServiceTest, TheCrossPromotionShowsAtStartAndTellsWhenItClosed) {
  int done = 0;
  auto* promo = Make<flipride::QuandorCrossPromo>("Promo", [](auto&) {});
  promo->whenDone.AddListener(ZK::Callback<>::Bind(this, [&] { ++done; }));
  engine_.StepFrame();  // Start asks the SDK
  EXPECT_EQ(done, 0);
  engine_.StepFrame();
  EXPECT_EQ(done, 1);
  // One line for the ask and one for the close.
  const auto asks = Sdk().recorder().Lines("cross_promo");
  ASSERT_EQ(asks.size(), 2u);
  EXPECT_EQ(asks[1]["action"], "closed");
}

// The dependency check fails, so the component stays uninitialized and logs the status it got.
TEST_F(AdServiceTest, MobileAnalyticsWithoutItsDependenciesLogsAndSendsNoRevenue) {
  StartCore();
  flipride::PlatformServices::Current().mobile().SetDependenciesAvailable(false);
  auto* mobile = Make<flipride::MobileAnalyticsInitializer>("Mobile", [](auto&) {});
  mobile->Initialize();
  engine_.StepFrame();
  EXPECT_FALSE(mobile->initialized);
  EXPECT_EQ(log_.Count(engine::LogType::Error, "MobileAnalytics", "UnavailableMissing"), 1u);
  // Goes straight to the SDK, past the handler and its limiter, so the missing event can only come
  // from the analytics side.
  Sdk().ShowInterstitial(std::nullopt, nullptr);
  engine_.StepFrame();
  EXPECT_EQ(flipride::PlatformServices::Current().mobile().recorder().Count("event"), 0u);
}

// Records stay in memory until the core saves or shuts down. Two lines at the end mean that the
// record written at the save was neither lost nor written again at the shutdown.
TEST_F(AdServiceTest, RecordsAreWrittenWhenTheCoreSavesAndWhenItShutsDown) {
  StartCore();
  // Ties the writing of records to this core; it has to come before the save that is to write
  // them.
  flipride::PlatformServices::FlushWith(*core_);
  Sdk().NotifyRewardedOpportunity("Shop");
  const std::string file = Sdk().recorder().FilePath();
  EXPECT_FALSE(std::filesystem::exists(file));
  core_->Save();
  EXPECT_TRUE(std::filesystem::exists(file));
  Sdk().NotifyRewardedOpportunity("Revive");
  core_->Shutdown();
  std::ifstream in(file);
  int lines = 0;
  for (std::string line; std::getline(in, line);) ++lines;
  EXPECT_EQ(lines, 2);
}

}  // namespace
}  // namespace adstest
