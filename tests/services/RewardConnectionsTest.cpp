/*
 * Checks what ConnectNeighbours() joins between the lootbox service, the random-card reward and
 * the challenge save. The lootbox fixture provides the boxes and the service; this one adds the
 * wiring and a counter on the signal that a claimed box raises. The signal is static, so the
 * counter is taken off again after each test.
 */
#include <gtest/gtest.h>

#include "app/NeighbourConnections.h"
#include "core/util/Port.h"
#include "economy/lootboxes/LootboxTestSupport.h"
#include "economy/rewards/CardRewardAssets.h"
#include "economy/rewards/CurrencyRewardAsset.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "progression/challenges/ChallengePorts.h"
#include "progression/challenges/ChallengesSavedData.h"
#include "progression/upgrade/AppVersionChange.h"
#include "progression/upgrade/RankRewardKinds.h"

namespace {

using namespace lootboxtest;

// What the game's wiring joins between the lootboxes, the rank's reward
// kinds and the challenges.
class RewardConnectionsTest : public LootboxTest {
 protected:
  void SetUp() override {
    LootboxTest::SetUp();
    flipride::ConnectNeighbours();
    flipride::MetaChallengeSignals::LootboxOpened.AddListener(counter_);
  }
  void TearDown() override {
    flipride::MetaChallengeSignals::LootboxOpened.RemoveListener(counter_);
    flipride::DisconnectNeighbours();
    LootboxTest::TearDown();
  }
  // Queues a box, opens it and claims it.
  void OpenAndClaim(LootboxService& service, Lootbox& box) {
    service.AddToQueue(&box, "Gift");
    ASSERT_NE(service.OpenNext(), nullptr);
    ASSERT_TRUE(service.Claim());
  }

  // Static because the callback's lambda captures nothing; it keeps its value between tests, so a
  // test that reads it sets it to 0 first.
  static inline int opened_ = 0;
  ZK::Callback<> counter_{ZK::Callback<>::From([] { ++opened_; })};
};

// One claim before the restart and two after it make 3. A service heard twice would count more,
// and one not picked up again after the restart would leave 1.
TEST_F(RewardConnectionsTest, EveryClaimCountsOnceForTheLootboxChallengesAcrossACoreRestart) {
  opened_ = 0;
  Dropper<ZK::LootBoxing::DropTableDropper>("Table", {CardType::VehicleColor});
  Lootbox& box = Box("Box", 1, {Slot("Table")});
  OpenAndClaim(StartLootboxes(), box);
  EXPECT_EQ(opened_, 1);
  Restart();
  // The next start has a service of its own; the old one is no longer heard.
  LootboxService& again = StartLootboxes();
  OpenAndClaim(again, box);
  OpenAndClaim(again, box);
  EXPECT_EQ(opened_, 3);
  // TearDown disconnects once more, so DisconnectNeighbours() has to bear a second call.
  flipride::DisconnectNeighbours();
  OpenAndClaim(again, box);
  EXPECT_EQ(opened_, 3) << "unwired";
}

TEST_F(RewardConnectionsTest, TheRankReadsTheCardOfTheUnlockRandomCardRewardAsset) {
  const auto* result = flipride::Port<flipride::IUnlockRandomCardResult>::Current();
  ASSERT_NE(result, nullptr);
  flipride::UnlockRandomCardRewardAsset unlock;
  unlock.LastUnlockedCard = CardID::VFX_Trail_Fire;
  flipride::CurrencyRewardAsset currency;
  EXPECT_EQ(result->LastUnlockedCard(unlock), CardID::VFX_Trail_Fire);
  // A reward of another kind has no unlocked card and must give Invalid.
  EXPECT_EQ(result->LastUnlockedCard(currency), CardID::Invalid);
}

TEST_F(RewardConnectionsTest, TheChallengeSaveHearsWhetherTheAppWasUpdated) {
  ASSERT_TRUE(flipride::ChallengesSavedData::appVersionChanged);
  engine::PlayerPrefs::Open(folder_.path().string());
  const std::string before = engine::Application::version();
  for (const char* version : {"7.0.0", "7.0.0", "7.1.0"}) {
    SCOPED_TRACE(version);
    // Worked out before Initialize() runs, from the version stored so far: with empty prefs the
    // three rounds give changed, unchanged, changed.
    const bool changed = engine::PlayerPrefs::GetString(flipride::AppVersionChange::APP_VERSION_KEY, "") != version;
    engine::Application::SetVersion(version);
    flipride::AppVersionChange::Initialize();
    EXPECT_EQ(flipride::ChallengesSavedData::appVersionChanged(), changed);
  }
  // The version is set for the whole application, so the old one is put back for later tests.
  engine::Application::SetVersion(before);
  engine::PlayerPrefs::Close();
}

}  // namespace
