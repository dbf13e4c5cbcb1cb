// The rank manager bound to a live currency service of a running core: only
// rises of the Star balance are progress. A spend, or a reload that brings
// back another balance, never turns into a gain (the unsigned counters would
// read a fall of a few stars as nearly four billion).
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "core/lifecycle/Core.h"
#include "core/lifecycle/LifecycleTestSupport.h"
#include "economy/currency/GameCurrencyService.h"
#include "engine/loop/HeadlessEngine.h"
#include "engine/object/GameObject.h"
#include "progression/rank/PlayerRankManager.h"

namespace {

using flipride::PlayerRankManager;

// stars {3, 5}, four ranks, prestige every 18 stars; no rank track.
class RankStarCurrencyTest : public lifecycletest::CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    settings.stars = {3, 5};
    settings.maxRank = 4;
    prestige.prestigeStarRequirement = 18;
    saved.playerRankSettings = &settings;
    saved.prestigeSettings = &prestige;
    saved.CreateNewSaveData();
    auto& service = Own<flipride::GameCurrencyService>();
    service.SetName("GameCurrencyService");
    service.SetSettings(&currencySettings);
    core = lifecycletest::MakeCore();
    core->serviceCreators.push_back(&service);
    core->Initialize();
    ASSERT_TRUE(core->IsInitialized());
    manager = engine::GameObject::Create("Rank")->AddComponent<PlayerRankManager>();
    manager->state = &saved;
    manager->fallbackSettings = &settings;
    manager->fallbackPrestigeSettings = &prestige;
    manager->Initialize();
  }

  static flipride::StarCurrency& Star() { return *flipride::CurrencyService::Instance()->Star(); }

  engine::HeadlessEngine engine;
  flipride::CurrencySettings currencySettings;
  flipride::PlayerRankSettings settings;
  flipride::PrestigeSettings prestige;
  flipride::PlayerRankSavedData saved;
  std::unique_ptr<ZK::Core> core;
  PlayerRankManager* manager = nullptr;
};

TEST_F(RankStarCurrencyTest, OnlyRisesOfTheStarBalanceCount) {
  std::vector<std::uint32_t> ranks;
  manager->RankUp.AddListener(ZK::Callback<std::uint32_t>::From([&](std::uint32_t r) { ranks.push_back(r); }));
  Star().Gain(4, "Run");
  EXPECT_EQ(saved.CurrentRank(), 1u);
  EXPECT_EQ(saved.CurrentRankStars(), 1u);

  Star().Spend(3, "Test");
  EXPECT_EQ(saved.TotalRankStars(), 4u) << "a spend is no gain";
  EXPECT_EQ(saved.CurrentRankStars(), 1u);
  EXPECT_EQ(saved.PrestigeRank(), 0u);

  // The next rise counts from the lower balance.
  Star().Gain(4, "Run");
  EXPECT_EQ(saved.TotalRankStars(), 8u);
  EXPECT_EQ(saved.CurrentRank(), 2u);
  EXPECT_EQ(saved.CurrentRankStars(), 0u);
  EXPECT_EQ(ranks, (std::vector<std::uint32_t>{1, 2}));
}

TEST_F(RankStarCurrencyTest, AReloadedBalanceIsTheNewReferenceNotAGain) {
  Star().Gain(6, "Run");
  core->Save();
  Star().Spend(6, "Test");
  ASSERT_EQ(Star().CurrentValue(), 0);
  const std::uint32_t total = saved.TotalRankStars();

  // The reload brings back the six stars of the store in new currency
  // objects: neither that rise nor a later fall is progress.
  ZK::Core::Restart();
  ASSERT_EQ(Star().CurrentValue(), 6);
  EXPECT_EQ(saved.TotalRankStars(), total);
  Star().Spend(2, "Test");
  EXPECT_EQ(saved.TotalRankStars(), total);
  EXPECT_EQ(saved.PrestigeRank(), 0u);

  // The manager listens to the new objects.
  Star().Gain(3, "Run");
  EXPECT_EQ(saved.TotalRankStars(), total + 3);
}

}  // namespace
