/*
 * Checks the way of a pickup from being collected to the run's statistics, and the way of gems
 * between their pools and the road. The pickup controller books an amount by currency type and
 * chooses the sound for soft currency; the gem itself makes sure it is collected once. One fixture
 * provides the controller, a run state and a recording sampler, and a second adds two pools of 50
 * gems, which are initialised before gems are taken. Tests step the engine by hand because the
 * sound sequence depends on the time between pickups.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/util/ArgumentException.h"
#include "engine/feedback/FeedbackPause.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/loop/HeadlessEngine.h"
#include "engine/loop/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneManager.h"
#include "gameplay/RunTestSupport.h"
#include "gameplay/scoring/PickupTestSupport.h"
#include "gameplay/track/TrovikChunk.h"

namespace flipride {
namespace {

using pickuptest::Pools;
using pickuptest::RecordingSampler;

class PickupsTest : public ::testing::Test {
 protected:
  PickupsTest() {
    controller.runState = &run.state;
    // Gives the run its statistics without starting it; Stats() relies on them being there.
    run.state.RunResetStats();
    // The sequence starts after a pause, as in a run.
    engine.StepFrame(1.0);
  }

  const StatisticsTrackerState& Stats() const { return *run.state.StatTracker(); }

  engine::HeadlessEngine engine;
  runtest::RunRig run;
  PickupController controller;
  RecordingSampler sampler;
};

TEST_F(PickupsTest, GemsInQuickSuccessionClimbTheSoundListAndAPauseStartsItAgain) {
  controller.softCurrencySounds = {AudioSampleID::Pickup_GemGain,  AudioSampleID::Pickup_GemGain2,
                                   AudioSampleID::Pickup_GemGain3, AudioSampleID::Pickup_GemGain4,
                                   AudioSampleID::Pickup_GemGain5, AudioSampleID::Pickup_GemGain6,
                                   AudioSampleID::Pickup_GemGain7};
  // Gems 0.1 s apart move one sound up each time. Ten gems meet seven sounds, so the last one
  // repeats: 3007 is played four times.
  for (int i = 0; i < 10; ++i) {
    controller.ProcessCurrencyPickup(CurrencyType::Soft, 1);
    engine.StepFrame(0.1);
  }
  // With the 0.1 s after the last gem the pause is 0.7 s, so the list starts again at 3001. A gain
  // of 2 still plays one sound, and the total is 10 + 2 = 12.
  engine.StepFrame(0.6);
  controller.ProcessCurrencyPickup(CurrencyType::Soft, 2);
  EXPECT_EQ(sampler.played, (std::vector<int>{3001, 3002, 3003, 3004, 3005, 3006, 3007, 3007, 3007, 3007, 3001}));
  EXPECT_EQ(Stats().SoftCurrency(), 12);
}

TEST_F(PickupsTest, TheSequenceFollowsRealTimeSoAPausedGameStillStartsAgain) {
  controller.softCurrencySounds = {AudioSampleID::Pickup_GemGain, AudioSampleID::Pickup_GemGain2};
  controller.ProcessCurrencyPickup(CurrencyType::Soft, 1);
  // At scale 0 game time stands still. A sequence timed by it would see no pause and go on to
  // 3002.
  engine::Time::SetTimeScale(0.0f);
  engine.StepFrame(0.6);
  controller.ProcessCurrencyPickup(CurrencyType::Soft, 1);
  // The time scale is global, so it is put back for whatever runs next.
  engine::Time::SetTimeScale(1.0f);
  EXPECT_EQ(sampler.played, (std::vector<int>{3001, 3001}));
}

TEST_F(PickupsTest, AnEmptySoundListPlaysNothingAndTheGemsStillCount) {
  for (int i = 0; i < 3; ++i) controller.ProcessCurrencyPickup(CurrencyType::Soft, 1);
  EXPECT_TRUE(sampler.played.empty());
  EXPECT_EQ(Stats().SoftCurrency(), 3);
}

TEST_F(PickupsTest, HardCurrencyAndLettersGoToTheStatisticsSilentlyAndOtherCurrenciesAreRefused) {
  controller.softCurrencySounds = {AudioSampleID::Pickup_GemGain};
  controller.ProcessCurrencyPickup(CurrencyType::Hard, 3);
  controller.ProcessCurrencyPickup(CurrencyType::Bonus, 1);
  EXPECT_EQ(Stats().HardCurrency(), 3);
  EXPECT_EQ(Stats().BonusLetterCurrency(), 1);
  EXPECT_TRUE(sampler.played.empty());
  for (CurrencyType type : {CurrencyType::Star, CurrencyType::Ticket}) {
    SCOPED_TRACE(std::string(engine::EnumToName(type)));
    // Caught by hand because the message is compared too; the failure after the call covers the
    // case that nothing is thrown.
    try {
      controller.ProcessCurrencyPickup(type, 1);
      ADD_FAILURE() << "no error";
    } catch (const ZK::ArgumentException& e) {
      EXPECT_EQ(e.Message(), "currencyType Is an unknown currency type to PickupController.");
    }
  }
}

TEST_F(PickupsTest, APickupIsCollectedOncePerEnablingEvenWhenTwoCollidersEnterInOneStep) {
  engine::Physics2D::SetGravity({0.0f, 0.0f});
  CurrencyPickup* gem = engine::Instantiate(*pickuptest::PickupTemplate("Gem", &controller, 1));
  gem->transform()->SetPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
  // Two colliders of one body reach the gem's trigger in the same step.
  engine::GameObject* bike = engine::GameObject::Create("Bike");
  bike->transform()->SetPosition(engine::Vector3(-1.5f, 0.0f, 0.0f));
  auto* body = bike->AddComponent<engine::Rigidbody2D>();
  body->SetGravityScale(0.0f);
  // The boxes cover y from -0.35 to -0.05 and from 0.05 to 0.35, so they lie evenly about the gem
  // at the origin. Both front edges start at x = -1.0 and arrive together.
  for (float y : {-0.2f, 0.2f}) {
    auto* box = bike->AddComponent<engine::BoxCollider2D>();
    box->SetSize({1.0f, 0.3f});
    box->SetOffset({0.0f, y});
  }
  body->SetVelocity({30.0f, 0.0f});
  engine.StepFrames(3);
  // The gem gains 1, so a second collection by the other collider would show as 2.
  EXPECT_EQ(Stats().SoftCurrency(), 1);
  EXPECT_FALSE(gem->gameObject()->activeSelf());

  // Enabled again (as a pool hands it out) it can be collected again.
  body->SetVelocity({0.0f, 0.0f});
  // The bike leaves the gem's place while the gem is still disabled, so the next approach is a new
  // entry into the trigger.
  body->SetPosition({-1.5f, 0.0f});
  engine.StepFrames(2);
  gem->gameObject()->SetActive(true);
  // Enabling clears the mark that blocks a second collection; otherwise the total below would stay
  // at 1.
  EXPECT_FALSE(gem->pickedUp);
  body->SetVelocity({30.0f, 0.0f});
  engine.StepFrames(3);
  EXPECT_EQ(Stats().SoftCurrency(), 2);
}

TEST_F(PickupsTest, GemsCollectedOnTheRoadCountApartFromSoftCurrencyGainedOtherwise) {
  for (auto [gain, type] : {std::pair{2, CurrencyType::Soft}, std::pair{1, CurrencyType::Bonus}}) {
    engine::Instantiate(*pickuptest::PickupTemplate("Pickup", &controller, gain, type))->HandlePickup();
  }
  // A bonus ride's score turns into soft currency through the same controller.
  controller.ProcessCurrencyPickup(CurrencyType::Soft, 5);
  // Soft currency is 2 from the road plus 5 from the controller, 7 in all. Road gems stay at 2:
  // neither the direct 5 nor the bonus letter counts there.
  EXPECT_EQ(Stats().SoftCurrency(), 7);
  EXPECT_EQ(Stats().RoadGems(), 2);
  EXPECT_EQ(Stats().BonusLetterCurrency(), 1);
}

class PoolsTest : public PickupsTest {
 protected:
  // The base fixture is built first and destroyed last, so the engine and the pickup controller
  // exist for as long as this member.
  Pools pools{&controller, 50};
};

TEST_F(PoolsTest, BothPoolsPreSpawnHiddenGemsInTheirSceneBeforeTheControllerIsTheInstance) {
  EXPECT_EQ(PoolController::Instance(), nullptr);
  pools.pools->Initialize();
  EXPECT_EQ(PoolController::Instance(), pools.pools);
  for (CurrencyPool* pool : {pools.single, pools.twice}) {
    EXPECT_EQ(pool->InactiveCount(), 50);
    EXPECT_EQ(pool->ActiveCount(), 0);
  }
  // The argument asks for inactive objects as well, since the gems are hidden. 50 + 50 gives 100;
  // the two templates are not among them.
  const std::vector<CurrencyPickup*> gems = engine::FindObjectsOfType<CurrencyPickup>(true);
  ASSERT_EQ(gems.size(), 100u);
  for (const CurrencyPickup* gem : gems) {
    EXPECT_FALSE(gem->gameObject()->activeSelf());
    EXPECT_EQ(gem->transform()->position(), engine::Vector3(-9999.0f, -9999.0f, 0.0f));
    EXPECT_NE(gem->gameObject()->scene(), engine::SceneManager::persistentScene());
  }
  // Initialising again makes no second set.
  pools.pools->Initialize();
  EXPECT_EQ(engine::FindObjectsOfType<CurrencyPickup>(true).size(), 100u);
}

TEST_F(PoolsTest, GemsGoWithThePoolsObjectsSoNoneOutlivesItsScene) {
  pools.pools->Initialize();
  // One gem is out of its pool, so the check covers a gem in use as well as the 99 still parked.
  CurrencyPickup* handedOut = pools.single->Activate(false);
  ASSERT_NE(handedOut, nullptr);
  engine::Object::Destroy(pools.single->gameObject());
  engine::Object::Destroy(pools.twice->gameObject());
  // The destruction is carried out by the time this frame has ended, so the search has to come
  // after it.
  engine.StepFrame();
  EXPECT_TRUE(engine::FindObjectsOfType<CurrencyPickup>(true).empty());
}

TEST_F(PoolsTest, AGemGivenBackIsParkedHiddenWithItsFeedbackStoppedAndCanBeCollectedWhenHandedOutAgain) {
  pools.pools->Initialize();
  // A shared collect burst outside the gem.
  auto* burst = engine::GameObject::Create("Burst")->AddComponent<engine::FeedbackPlayer>();
  // The pause keeps the burst playing, so there is something for ReturnToPool to stop.
  burst->feedbacks.push_back(std::make_unique<engine::FeedbackPause>());
  CurrencyPickup* gem = pools.single->Activate(false);
  ASSERT_NE(gem, nullptr);
  EXPECT_TRUE(gem->gameObject()->activeSelf());
  gem->animationPickup = burst;
  gem->transform()->SetPosition(engine::Vector3(5.0f, 1.0f, 0.0f));
  // Collecting hides the gem and starts the burst, which plays on because it sits on its own
  // object. ReturnToPool then stops it and moves the gem to the parking position.
  gem->HandlePickup();
  EXPECT_TRUE(burst->IsPlaying());
  EXPECT_FALSE(gem->gameObject()->activeSelf());

  gem->ReturnToPool();
  EXPECT_FALSE(burst->IsPlaying());
  EXPECT_EQ(gem->transform()->position(), engine::Vector3(-9999.0f, -9999.0f, 0.0f));
  EXPECT_EQ(pools.single->ActiveCount(), 0);
  EXPECT_EQ(pools.single->InactiveCount(), 50);

  // The queue hands out the gem waiting longest, so this one comes last.
  CurrencyPickup* again = nullptr;
  // 49 gems were never taken and stand ahead in the queue, so the 50th call returns this one.
  for (int i = 0; i < 50; ++i) again = pools.single->Activate(false);
  ASSERT_EQ(again, gem);
  EXPECT_TRUE(gem->gameObject()->activeSelf());
  EXPECT_FALSE(gem->pickedUp);
}

TEST_F(PoolsTest, AChunkGivesItsGemsBackWhenItGoes) {
  pools.pools->Initialize();
  engine::GameObject* chunkObject = engine::GameObject::Create("Chunk");
  auto* chunk = chunkObject->AddComponent<TrovikChunk>();
  // The chunk is told of each gem it uses; that list is how it can give them back later.
  for (int i = 0; i < 3; ++i) chunk->AddPooledCurrency(pools.twice->Activate(false));
  EXPECT_EQ(pools.twice->ActiveCount(), 3);
  engine::Object::Destroy(chunkObject);
  engine.StepFrame();
  // The gems are returned and not destroyed with the chunk: 47 waiting plus 3 given back make 50
  // again.
  EXPECT_EQ(pools.twice->ActiveCount(), 0);
  EXPECT_EQ(pools.twice->InactiveCount(), 50);
}

}  // namespace
}  // namespace flipride
