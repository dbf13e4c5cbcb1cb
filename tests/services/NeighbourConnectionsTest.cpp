/*
 * Checks that the wiring made by ConnectNeighbours() carries gameplay's calls to the services at
 * the other end: wallet, unlock rewards, feedback queue, interstitials, analytics, consent and
 * challenge settings. The fixture wires before each test and unwires after it, but starts no core,
 * because some cases are about what happens without one. A call goes in through a port's Current()
 * or a gameplay object, and the result is read at the far end, such as the wallet or a recorder.
 * The recorders sit behind PlatformServices::Current(), outside the fixture, so they are cleared
 * before events are counted.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "ProductEvents.h"
#include "app/NeighbourConnections.h"
#include "core/collections/SettingsContainer.h"
#include "core/lifecycle/Core.h"
#include "economy/currency/CurrencyHelper.h"
#include "economy/currency/GameCurrencyService.h"
#include "economy/rewards/CurrencyRewardAsset.h"
#include "economy/rewards/RewardSet.h"
#include "economy/rewards/Rewards.h"
#include "economy/rewards/UnlockRewardAsset.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/feedback/FeedbackQueue.h"
#include "engine/loop/HeadlessEngine.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Log.h"
#include "gameplay/modes/EndlessMode.h"
#include "gameplay/player/PlayerStuntChecker.h"
#include "gameplay/run/RunEarnings.h"
#include "gameplay/run/RunState.h"
#include "gameplay/run/StatisticsTrackerState.h"
#include "gameplay/run/ports/EconomyPorts.h"
#include "gameplay/run/ports/PlatformServicesPorts.h"
#include "gameplay/run/ports/Port.h"
#include "gameplay/run/ports/PresentationPorts.h"
#include "progression/challenges/ChallengeSettings.h"
#include "services/analytics/AnalyticsHandler.h"
#include "services/analytics/TrovikAnalytics.h"
#include "services/consent/UserConsentService.h"
#include "services/platform/PlatformServices.h"
#include "support/TempDataFolder.h"

namespace {

class NeighbourConnectionsTest : public ::testing::Test {
 protected:
  // The events are cleared here because tests compare the whole list, and lines left by an earlier
  // test would break the comparison.
  NeighbourConnectionsTest() {
    flipride::ConnectNeighbours();
    analyticstest::ClearProductEvents();
  }
  // The core shuts down while the connections still stand, and only then are they cut. The check
  // is needed because some tests start no core and one resets it itself.
  ~NeighbourConnectionsTest() override {
    if (core_) core_->Shutdown();
    flipride::DisconnectNeighbours();
  }

  // A running core with the currency service (no start amounts) and the
  // currency rewards.
  flipride::GameCurrencyService& StartEconomy() {
    // The list has to exist before the loop appends to it through the arrow.
    rewards_.assets.emplace();
    for (flipride::CurrencyType type : {flipride::CurrencyType::Soft, flipride::CurrencyType::Bonus}) {
      currencyRewards_.push_back(std::make_unique<flipride::CurrencyRewardAsset>());
      currencyRewards_.back()->currencyType = type;
      // Only a raw pointer goes into the rewards. currencyRewards_ keeps the ownership, and since
      // it holds unique_ptrs the assets stay where they are when the vector grows.
      rewards_.assets->emplace_back(currencyRewards_.back().get());
    }
    // The rewards and the currency settings are in place before the core starts the currency
    // service.
    rewards_.Initialize();
    currencies_.SetSettings(&currencySettings_);
    core_ = std::make_unique<ZK::Core>();
    core_->save.secure.encrypted = false;
    core_->serviceCreators.push_back(&currencies_);
    core_->Initialize();
    return currencies_;
  }

  // Members are destroyed in reverse order, so the order here matters: core_ comes last and goes
  // first, while the services and rewards it points to still exist, and the data folder goes last
  // of these.
  testsupport::TempDataFolder folder_{"neighbours"};
  flipride::CurrencySettings currencySettings_;
  flipride::GameCurrencyService currencies_;
  std::vector<std::unique_ptr<flipride::CurrencyRewardAsset>> currencyRewards_;
  flipride::Rewards rewards_;
  std::unique_ptr<ZK::Core> core_;
};

// The second claim under the same tag must add nothing: the wallet stays at 40 instead of reaching
// 80, and a single resource event is recorded.
TEST_F(NeighbourConnectionsTest, RunEarningsAreGrantedIntoTheWalletOnce) {
  auto set = std::make_shared<flipride::RewardSet>();
  set->rewards.emplace();
  auto soft = std::make_shared<flipride::DirectedRewardDefinition>();
  soft->rewardID = flipride::CurrencyHelper::GetRewardID(flipride::CurrencyType::Soft);
  soft->amount = 40;
  set->rewards->push_back(soft);
  // A null entry in the set must not stop the claim from granting the 40 beside it.
  set->rewards->push_back(nullptr);

  flipride::GameCurrencyService& wallet = StartEconomy();
  flipride::Trovik2Analytics::AnalyticsHandler::ServiceCoreInitialize();
  // The event list is compared as a whole below, so whatever the start of the core and the
  // analytics recorded has to go first.
  analyticstest::ClearProductEvents();
  flipride::RunEarnings earnings;
  earnings.SetRewards(set);
  earnings.Claim("Run_Test");
  earnings.Claim("Run_Test");
  EXPECT_EQ(wallet.Soft()->CurrentValue(), 40);
  EXPECT_FALSE(earnings.HasUnclaimedRewards());
  // The gain reached the product analytics as a resource event; the tag is
  // no placement name, so its item type is Unknown.
  EXPECT_EQ(analyticstest::ProductEvents(), std::vector<std::string>{"Resource:Source:Soft:40:Unknown:Run_Test"});
}

// The total of 3 needs both sides: 2 letters set in the wallet and 1 added through the tracker.
// The second half raises the reward asset's own event and expects it on gameplay's event of the
// same name.
TEST_F(NeighbourConnectionsTest, TheWalletsLettersAndUnlockRewardsReachGameplay) {
  StartEconomy().BonusLetter()->SetCurrentValue(2);
  flipride::StatisticsTrackerState stats;
  stats.AddBonusLetterCurrency(1);
  EXPECT_EQ(stats.BonusLetterCurrencyTotal(), 3);

  std::vector<int> worlds;
  // Type and world are packed into one number, so a single comparison checks both: World counts as
  // 1, and world 2 gives 1 * 100 + 2 = 102.
  auto listener = ZK::Callback<flipride::UnlockRewardGrant>::Bind(
      &worlds, [&](flipride::UnlockRewardGrant g) { worlds.push_back(g.unlockType * 100 + g.worldID); });
  flipride::UnlockRewards::UnlockRewardGiven.AddListener(listener);
  flipride::UnlockRewardAsset::UnlockRewardGiven.Raise(
      flipride::UnlockRewardDataType{flipride::UnlockTypeEnum::World, 2, 0});
  // The event is static while the listener writes to a local vector, so it is removed before that
  // vector goes out of scope.
  flipride::UnlockRewards::UnlockRewardGiven.RemoveListener(listener);
  EXPECT_EQ(worlds, (std::vector<int>{102}));
}

// Of the two adds only the player stays, so one feedback is pending, and a single frame empties
// the queue.
TEST_F(NeighbourConnectionsTest, ElementFeedbacksGoToTheEnginesQueue) {
  engine::HeadlessEngine engine;
  auto* player = engine::GameObject::Create("Feedback")->AddComponent<engine::FeedbackPlayer>();
  auto* queue = flipride::Port<flipride::IFeedbackQueue>::Current();
  ASSERT_NE(queue, nullptr);
  queue->Add(player);
  queue->Add(player->gameObject()->transform());  // not a player: ignored
  EXPECT_EQ(engine::FeedbackQueue::PendingCount(), 1);
  engine.StepFrame();
  EXPECT_EQ(engine::FeedbackQueue::PendingCount(), 0);
}

TEST_F(NeighbourConnectionsTest, WithoutPacingOrAdServiceNoInterstitialIsShown) {
  auto* ads = flipride::Port<flipride::IInterstitials>::Current();
  ASSERT_NE(ads, nullptr);
  EXPECT_FALSE(ads->ShouldShow());
  // The optional tells a callback that was never called (empty) from one that answered false,
  // which is what the caller must get.
  std::optional<bool> shown;
  ads->Show("", [&](bool s) { shown = s; });
  EXPECT_EQ(shown, std::optional<bool>(false));
}

TEST_F(NeighbourConnectionsTest, AnalyticsEventsAreKeptAndReachTheProductAnalyticsRecord) {
  // Exactly two entries are expected, both in memory and in the file, so the services are reset
  // before anything is sent.
  flipride::PlatformServices::Current().Reset();
  flipride::RunState state;
  flipride::EndlessMode mode(1);
  auto* analytics = flipride::Port<flipride::IGameplayAnalytics>::Current();
  ASSERT_NE(analytics, nullptr);
  // No card service runs: there are no items to report.
  analytics->SendItemUsed();
  // One death makes two events, a failed progression and a design event for the chunk.
  analytics->SendEndlessModeDeath(mode, state);
  const auto events = analyticstest::ProductEvents();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0], "Progression:Fail:Endless:world1");
  // No road chunk: the chunk part is empty.
  EXPECT_EQ(events[1], "Design:Chunks:Deaths:");

  engine::PlatformRecorder& product = flipride::PlatformServices::Current().product().recorder();
  // The lines are flushed first because the file is read back through a stream of its own.
  ASSERT_TRUE(product.Flush());
  std::ifstream file(product.FilePath());
  std::vector<nlohmann::json> lines;
  // The file holds one JSON object per line; parse() throws on a broken one, which fails the test.
  for (std::string line; std::getline(file, line);) lines.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["kind"], "progression");
  EXPECT_EQ(lines[0]["status"], "Fail");
  EXPECT_EQ(lines[0]["progression01"], "Endless");
  EXPECT_EQ(lines[0]["progression02"], "world1");
  // A progression level that was not given is left out of the line, not written as an empty text.
  EXPECT_FALSE(lines[0].contains("progression03"));
  EXPECT_EQ(lines[1]["kind"], "design");
  EXPECT_EQ(lines[1]["name"], "Chunks:Deaths:");
}

// "FlipsChallenge" is reported as "Flips". The bare "Flips" has no suffix to cut, so it logs the
// message checked below and adds no product event; the offered video shows up in the attribution
// recorder instead.
TEST_F(NeighbourConnectionsTest, ReviveIncentivesNameTheChallengeWithoutItsSuffix) {
  engine::LogCapture log;
  auto* analytics = flipride::Port<flipride::IReviveAnalytics>::Current();
  ASSERT_NE(analytics, nullptr);
  analyticstest::ClearProductEvents();
  analytics->SendRewardedVideoOffered(flipride::RewardedVideoType::ReviveWorld, "");
  analytics->SendReviveChallengeOffered("FlipsChallenge");
  analytics->SendReviveChallengeUsed("Flips");
  analytics->SendNoReviveIncentiveUsed();
  EXPECT_EQ(analyticstest::ProductEvents(), (std::vector<std::string>{"Design:ReviveIncentive:ChalRunOffered:Flips",
                                                                      "Design:ReviveIncentive:NoneUsed"}));
  // This recorder is not cleared by the test, so only its newest line is looked at.
  const auto offered = flipride::PlatformServices::Current().attribution().recorder().Lines("event");
  ASSERT_FALSE(offered.empty());
  EXPECT_EQ(offered.back()["name"], "af_rewarded_opportunity");
  EXPECT_EQ(offered.back()["values"]["placement_name"], "ReviveWorld");
  EXPECT_TRUE(log.Contains("Challenge script name did not end in Challenge, please correct."));
  // The framework analytics service's session count (none runs here).
  auto* session = flipride::Port<flipride::IAnalyticsSession>::Current();
  ASSERT_NE(session, nullptr);
  EXPECT_EQ(session->SessionID(), flipride::TrovikAnalytics::SessionID());
}

TEST_F(NeighbourConnectionsTest, ConsentGoesToTheConsentService) {
  auto* consent = flipride::Port<flipride::IUserConsent>::Current();
  ASSERT_NE(consent, nullptr);
  consent->SetConsentStatus(flipride::ConsentTypes::GDPR, true);
  consent->SetConsentStatus(flipride::ConsentTypes::AgeRestricted, false);
  // No core runs: the answer has nowhere to go and nothing fails.
  ZK::UserConsent::UserConsentServiceCreator creator;
  core_ = std::make_unique<ZK::Core>();
  core_->save.secure.encrypted = false;
  core_->serviceCreators.push_back(&creator);
  core_->Initialize();
  consent->SetConsentStatus(flipride::ConsentTypes::GDPR, true);
  consent->SetConsentStatus(flipride::ConsentTypes::AgeRestricted, false);
  auto* service = ZK::Core::GetService<ZK::UserConsent::UserConsentService>();
  ASSERT_NE(service, nullptr);
  EXPECT_EQ(service->GdprAccepted(), ZK::UserConsent::ConsentStatus::Accepted);
  EXPECT_EQ(service->AgeRestrictedAccepted(), ZK::UserConsent::ConsentStatus::Denied);
  // The creator is a local that the core points to, so the core must be stopped and released here;
  // the fixture's destructor would run only after the creator is gone.
  core_->Shutdown();
  core_.reset();
}

// The bike's "upside down" is the challenge settings' tolerance, however
// far it lies from the default.
TEST_F(NeighbourConnectionsTest, TheStuntCheckersUpsideDownIsTheChallengeSettingsTolerance) {
  engine::HeadlessEngine engine;
  flipride::ChallengeManagerSettings challenges;
  auto* root = engine::GameObject::Create("Settings")->AddComponent<ZK::SettingsContainer>();
  // The settings are hung on the container before Initialize() is called on it.
  root->challengeSettings = &challenges;
  root->Initialize();
  auto* checker = engine::GameObject::Create("Bike")->AddComponent<flipride::PlayerStuntChecker>();
  // Up points along +x: 90 degrees from straight down.
  checker->transform()->SetAngle(-90.0f);
  struct Case {
    float tolerance;
    bool upsideDown;
  };
  // At 90 degrees from straight down the bike counts as upside down only if the tolerance is
  // larger: 91 and 100 say yes, 89 and 40 say no. The pair 91 and 89 pins the limit to within a
  // degree on either side.
  for (const Case c : {Case{100.0f, true}, Case{40.0f, false}, Case{91.0f, true}, Case{89.0f, false}}) {
    SCOPED_TRACE(c.tolerance);
    // The container points to these settings, so a new tolerance has to count at the next physics
    // step without another Initialize().
    challenges.upsideDownAngleFlexibility = c.tolerance;
    checker->OnPhysicsStep();
    EXPECT_EQ(checker->UpsideDown(), c.upsideDown);
  }
}

}  // namespace
