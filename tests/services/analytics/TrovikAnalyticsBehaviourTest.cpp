/*
 * Checks how the analytics component behaves when its scene is loaded repeatedly within one
 * process. Each test starts the card service, places the component on a new object to imitate a
 * scene load, and reads the recorded product events. The component's init state and the
 * first-session mark are static, so they outlive the component and have to be reset around each
 * test. The duplicate-card listener works as soon as the component is placed, while the cosmetics
 * reports are checked after a frame step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/cards/CardTestSupport.h"
#include "economy/drops/UnboxingHelper.h"
#include "engine/loop/HeadlessEngine.h"
#include "engine/object/GameObject.h"
#include "services/ProductEvents.h"
#include "services/analytics/TrovikAnalyticsBehaviour.h"
#include "services/analytics/framework/StandardProperties.h"
#include "services/platform/PlatformServices.h"

namespace {

using cardtest::CardID;
using flipride::TrovikAnalyticsBehaviour;
using ZK::Analytics::StandardProperties;

// The card content of the card tests (it holds the five default cosmetics)
// on a started card service, with the product analytics recorded.
class TrovikAnalyticsBehaviourTest : public cardtest::CardServiceTest {
 protected:
  void SetUp() override {
    CardServiceTest::SetUp();
    flipride::PlatformServices::Current().Reset();
    TrovikAnalyticsBehaviour::ResetForTests();
    StandardProperties::ResetFirstSessionForTests();
  }
  void TearDown() override {
    TrovikAnalyticsBehaviour::ResetForTests();
    StandardProperties::ResetFirstSessionForTests();
    flipride::PlatformServices::Current().Reset();
    CardServiceTest::TearDown();
  }
  static TrovikAnalyticsBehaviour* Place() {
    return engine::GameObject::Create("Analytics")->AddComponent<TrovikAnalyticsBehaviour>();
  }
  static std::vector<std::string> Dupes() {
    std::vector<std::string> dupes;
    for (const std::string& e : analyticstest::ProductEvents()) {
      if (e == "Design:GotDupe") dupes.push_back(e);
    }
    return dupes;
  }

  engine::HeadlessEngine engine;
};

TEST_F(TrovikAnalyticsBehaviourTest, TheDuplicateListenerIsAddedOncePerProcessHoweverOftenTheSceneLoads) {
  Start();
  Place();
  ASSERT_TRUE(TrovikAnalyticsBehaviour::DidInit());
  ZK::LootBoxing::UnboxingHelper::onDuplicateCard.Raise();
  EXPECT_EQ(Dupes().size(), 1u);
  // The scene loaded again: a second instance adds nothing.
  Place();
  // Three instances exist by now, yet a single raise must give a single event. Clearing the list
  // first keeps the earlier event out of the comparison.
  Place();
  analyticstest::ClearProductEvents();
  ZK::LootBoxing::UnboxingHelper::onDuplicateCard.Raise();
  EXPECT_EQ(Dupes(), (std::vector<std::string>{"Design:GotDupe"}));
}

TEST_F(TrovikAnalyticsBehaviourTest, OnlyTheFirstSessionReportsTheFiveDefaultCosmeticsInOrder) {
  Start();
  for (CardID id : {CardID::VCL_Trovik, CardID::COL_Default, CardID::VFX_Trail_Default, CardID::VFX_Death_Default,
                    CardID::VFX_Landing_Default}) {
    // All five cards are owned before any component is placed, which is why each total in the
    // table is already 5.
    ZK::CardSystem::CardIDMath::GetCard(id).Add(1, "Default");
  }
  struct Case {
    const char* name;
    bool firstSession;
    std::vector<std::string> events;
  };
  // The later session has to come first, because the loop sets the first-session mark but never
  // takes it back. The reports keep their own order: the trail card is added third and reported
  // last.
  const Case cases[] = {
      {"a later session", false, {}},
      {"the first session of a fresh install",
       true,
       {"Design:ItemUnlocked:Vehicle:VCL_Trovik", "Design:totalItemsUnlocked:5",
        "Design:ItemUnlocked:VehicleColor:COL_Default", "Design:totalItemsUnlocked:5",
        "Design:ItemUnlocked:VehicleDeath:VFX_Death_Default", "Design:totalItemsUnlocked:5",
        "Design:ItemUnlocked:VehicleLanding:VFX_Landing_Default", "Design:totalItemsUnlocked:5",
        "Design:ItemUnlocked:VehicleTrail:VFX_Trail_Default", "Design:totalItemsUnlocked:5"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // This lets the component initialize afresh in each case, as if in a new process.
    TrovikAnalyticsBehaviour::ResetForTests();
    if (c.firstSession) StandardProperties::MarkFirstSessionForTests();
    analyticstest::ClearProductEvents();
    Place();
    engine.StepFrame();
    EXPECT_EQ(analyticstest::ProductEvents(), c.events);
    // The scene loaded again for the next run: the unlocks are not news.
    analyticstest::ClearProductEvents();
    // The first-session mark is still set here, so the silence comes from the component having
    // already run.
    Place();
    engine.StepFrame();
    EXPECT_EQ(analyticstest::ProductEvents(), std::vector<std::string>{});
  }
}

}  // namespace
