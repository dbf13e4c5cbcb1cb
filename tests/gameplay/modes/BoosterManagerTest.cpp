#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/RegisterEngineTypes.h"
#include "engine/asset/TypeRegistry.h"
#include "engine/loop/HeadlessEngine.h"
#include "engine/object/GameObject.h"
#include "gameplay/RegisterGameplayTypes.h"
#include "gameplay/RunTestSupport.h"
#include "gameplay/modes/BoosterManager.h"
#include "gameplay/modes/BoosterSettings.h"
#include "gameplay/modes/GemChunkProcesses.h"
#include "gameplay/modes/StandInBoosterCards.h"
#include "gameplay/run/ports/Port.h"
#include "gameplay/scoring/PickupTestSupport.h"
#include "gameplay/track/ChunkLayout.h"
#include "gameplay/track/TrovikChunk.h"

namespace flipride {
namespace {

constexpr BoosterID kDoubler = BoosterID::SoftGemDoubler;

class BoosterManagerTest : public ::testing::Test {
 protected:
  BoosterManagerTest() {
    // Copies of the chunk remap their references through the global registry.
    engine::RegisterEngineTypes(engine::TypeRegistry::Global());
    RegisterGameplayTypes(engine::TypeRegistry::Global());
    // Endless is listed twice with different contents, so a test can tell that the first entry
    // decides. TimedLevel has an entry with no boosters, which differs from a mode without any
    // entry.
    settings.boostersPerRunmode = {{RunMode::Endless, {kDoubler}}, {RunMode::Endless, {}}, {RunMode::TimedLevel, {}}};
    manager = engine::GameObject::Create("Boosters")->AddComponent<BoosterManager>();
    manager->runState = &run.state;
    manager->settings = &settings;
    // The run state and settings must be in place before this call.
    manager->Initialize();
    BoosterManager::OnBoosterChanged.AddListener(changed);
    run.state.SetNewMode(run.Mode("Endless", nullptr));
  }
  // The event is static and outlives the fixture, while the callback holds this; left in place, it
  // would be called on a destroyed object by the next test.
  ~BoosterManagerTest() override { BoosterManager::OnBoosterChanged.RemoveListener(changed); }

  void Finish() { run.state.Finish(DeathReason::Obstacle, EndState::Defeat); }

  engine::HeadlessEngine engine;
  runtest::RunRig run;
  runtest::Journal journal;
  ZK::Callback<BoosterActive> changed = ZK::Callback<BoosterActive>::From([this](BoosterActive b) {
    journal.Note(std::string(engine::EnumToName(b.boosterID)) + (b.active ? " on" : " off"));
  });
  BoosterSettings settings;
  ZK::DateTime now{2024, 5, 1, 12, 0, 0, ZK::DateTimeKind::Utc};
  // The cards read now through the callback each time they are asked, so adding to the field is
  // enough to let their time pass.
  StandInBoosterCards cards{[this] { return now; }};
  ScopedPort<IBoosterCards> cardsPort{&cards};
  BoosterManager* manager = nullptr;
};

TEST_F(BoosterManagerTest, AHeldDoublerIsOnWhenTheChunksAreSetUpAndEveryGemPlacedThenIsDouble) {
  PickupController controller;
  pickuptest::Pools pools(&controller, 10);
  pools.pools->Initialize();
  engine::GameObject* chunkTemplate = engine::GameObject::CreateTemplate("Gems");
  chunkTemplate->AddComponent<TrovikChunk>();
  auto* layout = chunkTemplate->AddComponent<ChunkLayout>();
  layout->road.emplace_back().points = {{0.0f, 0.0f}, {10.0f, 0.0f}};
  // One line with three points, hence the three gems expected on each chunk below.
  layout->gems.push_back({{1.0f, 1.0f}, {2.0f, 1.0f}, {3.0f, 1.0f}});
  layout->Build();
  SoftCurrencyChunkProcess process;
  std::vector<TrovikChunk*> laid;
  // Stands for the game laying one chunk: copy the template, let the process place the gems, and
  // keep the chunk for the checks.
  auto lay = [&] {
    auto* chunk = engine::Instantiate(*chunkTemplate)->GetComponent<TrovikChunk>();
    process.ProcessSpawnedChunk(*chunk);
    laid.push_back(chunk);
  };
  // The road is laid after the boosters are switched on, as the game
  // manager's listener comes after the booster manager's.
  run.state.initializeChunks.AddListener(ZK::Callback<>::Bind(this, lay));

  cards.Grant(kDoubler, 1);
  run.state.StartRun();
  EXPECT_TRUE(manager->IsBoosterActive(kDoubler));
  EXPECT_EQ(manager->GetLastRunBoosters(), std::vector<BoosterID>{kDoubler});
  // This chunk is laid in the middle of the run, in addition to those laid by the listener, so
  // both moments are covered by the loop.
  lay();
  for (const TrovikChunk* chunk : laid) {
    ASSERT_EQ(chunk->pooledCurrency.size(), 3u);
    for (const auto& gem : chunk->pooledCurrency) {
      // The pool a gem came from shows its kind: from twice while the doubler is on, from single
      // after the finish.
      EXPECT_EQ(static_cast<CurrencyPickup*>(gem.Get())->pool.Get(), pools.twice);
    }
  }
  Finish();
  EXPECT_FALSE(manager->IsBoosterActive(kDoubler));
  lay();
  EXPECT_EQ(static_cast<CurrencyPickup*>(laid.back()->pooledCurrency[0].Get())->pool.Get(), pools.single);
  EXPECT_EQ(journal.entries(), std::vector<std::string>{"SoftGemDoubler on"}) << "the finish switches off silently";
  // The callback refers to locals of this test, so it must be removed before they go out of scope.
  run.state.initializeChunks.RemoveListener(ZK::Callback<>::Bind(this, lay));
}

TEST_F(BoosterManagerTest, ACardWhoseTimeRanOutIsConsumedAtTheNextRunStartOrFinishAndNotSwitchedOn) {
  struct Case {
    const char* name;
    bool atStart;
  };
  // Two cards last 60 minutes, so a card counts as run out at exactly its end. The second case
  // goes on from the first one's clock: granted at 13:00, run out at 14:00, with the cooldown
  // ending at 14:15.
  for (const Case c : {Case{"run start", true}, Case{"run finish", false}}) {
    SCOPED_TRACE(c.name);
    cards.Grant(kDoubler, 2);
    if (!c.atStart) run.state.StartRun();
    now += ZK::TimeSpan::FromMinutes(60.0);
    if (c.atStart) {
      run.state.StartRun();
      EXPECT_FALSE(manager->IsBoosterActive(kDoubler));
      EXPECT_TRUE(manager->GetLastRunBoosters().empty());
    }
    // Time running out in the middle of a run removes nothing by itself: both cards are still
    // there until Finish.
    EXPECT_EQ(cards.Total(kDoubler), c.atStart ? 0u : 2u);
    Finish();
    EXPECT_EQ(cards.Total(kDoubler), 0u);
    ASSERT_NE(cards.CooldownEnd(kDoubler), nullptr);
    EXPECT_EQ(*cards.CooldownEnd(kDoubler), now + ZK::TimeSpan::FromMinutes(15.0));
  }
}

TEST_F(BoosterManagerTest, TogglesFollowTheCardsHeldAndTheRunsSetUp) {
  EXPECT_FALSE(manager->ToggleBooster(kDoubler)) << "not held";
  EXPECT_TRUE(journal.entries().empty());

  cards.Grant(kDoubler, 1);
  // The result is the new state, true for on and false for off, not whether the call succeeded.
  EXPECT_TRUE(manager->ToggleBooster(kDoubler));
  EXPECT_FALSE(manager->ToggleBooster(kDoubler));
  // The doubler was switched off just before, and the start still switches it on because the card
  // is held.
  run.state.StartRun();
  EXPECT_TRUE(manager->IsBoosterActive(kDoubler)) << "switched on again at the chunks' set-up";
  manager->ToggleBooster(kDoubler);
  EXPECT_FALSE(manager->IsBoosterActive(kDoubler)) << "off for the rest of the run";
  Finish();
  // Four entries, though the run finished after the last one: an already inactive booster adds
  // nothing.
  EXPECT_EQ(journal.entries(), (std::vector<std::string>{"SoftGemDoubler on", "SoftGemDoubler off", "SoftGemDoubler on",
                                                         "SoftGemDoubler off"}));

  // A booster a revive awarded: on without a card until the run finishes.
  cards.ConsumeCard(kDoubler);
  run.state.StartRun();
  EXPECT_FALSE(manager->IsBoosterActive(kDoubler));
  EXPECT_TRUE(manager->ToggleFreeBooster(kDoubler));
  Finish();
  EXPECT_FALSE(manager->IsBoosterActive(kDoubler));
}

TEST_F(BoosterManagerTest, EachModeOffersTheBoostersOfItsFirstEntry) {
  EXPECT_EQ(manager->GetAvailableBoosters(RunMode::Endless), std::vector<BoosterID>{kDoubler});
  // An empty list means that the mode has an entry offering nothing; a mode without an entry gives
  // nullopt, and so does a run state without a mode.
  EXPECT_EQ(manager->GetAvailableBoosters(RunMode::TimedLevel), std::vector<BoosterID>{});
  EXPECT_EQ(manager->GetAvailableBoosters(RunMode::Bonus), std::nullopt);
  EXPECT_EQ(manager->GetCurrentAvailableBoosters(), std::vector<BoosterID>{kDoubler});
  run.state.SetNewMode(nullptr);
  EXPECT_EQ(manager->GetCurrentAvailableBoosters(), std::nullopt);
  EXPECT_EQ(manager->allValidIDs, std::vector<BoosterID>{kDoubler});
}

TEST(StandInBoosterCardsTest, ACardLastsItsDurationPerCardHeldFromItsActivation) {
  ZK::DateTime now{2024, 5, 1, 12, 0, 0, ZK::DateTimeKind::Utc};
  StandInBoosterCards cards([&now] { return now; });
  EXPECT_EQ(cards.BoosterTimeLeft(kDoubler), ZK::TimeSpan::Zero);
  EXPECT_FALSE(cards.ConsumeCard(kDoubler));
  cards.Grant(kDoubler, 1);
  now += ZK::TimeSpan::FromMinutes(10.0);
  cards.Grant(kDoubler, 1);
  EXPECT_EQ(cards.Total(kDoubler), 2u);
  // Each card adds 30 minutes, counted from the first grant at 12:00. At 12:10 two cards leave 60
  // - 10 = 50 minutes, so the second one extends the time and does not restart it.
  EXPECT_EQ(cards.BoosterTimeLeft(kDoubler), ZK::TimeSpan::FromMinutes(50.0));
  now += ZK::TimeSpan::FromMinutes(70.0);
  // At 13:20 the cards are 20 minutes over. The value goes below zero and stays there until the
  // cards are consumed, which takes both at once.
  EXPECT_EQ(cards.BoosterTimeLeft(kDoubler), ZK::TimeSpan::FromMinutes(-20.0));
  EXPECT_TRUE(cards.ConsumeCard(kDoubler));
  EXPECT_EQ(cards.Total(kDoubler), 0u);
  EXPECT_EQ(cards.BoosterTimeLeft(kDoubler), ZK::TimeSpan::Zero);
}

}  // namespace
}  // namespace flipride
