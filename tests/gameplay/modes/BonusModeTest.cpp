/*
 * Plays bonus rides in a headless engine at 60 frames a second and checks them from the entry to
 * the rewards. The fixture wires run state, timer, time manager, bike and settings together; a
 * test usually hooks the timer, starts a ride and raises the first acceleration, which starts the
 * clock. When the duration is over, time slows to a stop, gems near the bike are pulled in, a
 * portal may open and the run is won. Fakes for letters, rewards and gems record what the ride
 * reports to its neighbours.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/collections/SettingsContainer.h"
#include "engine/loop/HeadlessEngine.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Log.h"
#include "gameplay/modes/BonusMode.h"
#include "gameplay/modes/BonusModeExit.h"
#include "gameplay/modes/BonusModeSettings.h"
#include "gameplay/modes/EndlessTestSupport.h"
#include "gameplay/modes/GemChunkProcesses.h"
#include "gameplay/modes/ReviveQualification.h"
#include "gameplay/modes/TimedRunTestSupport.h"
#include "gameplay/player/BikeRig.h"
#include "gameplay/player/Player.h"
#include "gameplay/player/PlayerState.h"
#include "gameplay/run/GameManager.h"
#include "gameplay/run/ports/EconomyPorts.h"
#include "gameplay/run/ports/Port.h"
#include "gameplay/scoring/BasePickup.h"
#include "gameplay/scoring/PickupController.h"
#include "gameplay/scoring/ScoreManager.h"
#include "gameplay/worlds/ModeVisualSettings.h"

namespace flipride {
namespace {

using Names = std::vector<std::string>;

class RecordingLetters : public IBonusLetterSpending {
 public:
  // One entry per call, so a double spend would show up as a second name.
  Names spent;
  void SpendAllBonusLetters(const std::string& placement) override { spent.push_back(placement); }
};

// A gem the ride can pull in; it notes when its gain was handed out (real
// time).
class FakeGem : public BasePickup {
 public:
  // Negative until the gem is collected, so an uncollected gem cannot pass for one collected at
  // time 0.
  double collectedAt = -1.0;
  int collected = 0;

 protected:
  // Counting the calls lets a test tell one gain from two. The stamp is real time, which keeps
  // running while the ride brings the time scale down to 0.
  void HandleGain() override {
    ++collected;
    collectedAt = engine::Time::realtimeSinceStartupAsDouble();
  }
};

// The run assets with a timer, a time manager, a scene host and a bike made
// in code, the bonus settings in the settings root, and the neighbours the
// ride reports to.
class BonusModeTest : public ::testing::Test {
 protected:
  BonusModeTest() {
    // With a fixed step of 0.02 s and no gravity the bike does not fall, so its position changes
    // only where a test or the ride moves it.
    engine::Time::SetFixedDeltaTime(0.02f);
    engine::Physics2D::SetGravity({0.0f, 0.0f});
    // The run state and its timer and time manager point at each other, so both directions are set
    // before the run state is initialised.
    run.runState->runTimer = &timer;
    run.runState->timeManager = &time;
    timer.runState = run.runState.get();
    time.runState = run.runState.get();
    host = engine::GameObject::Create("Game")->AddComponent<timedtest::JournalHost>();
    host->journal = &journal;
    run.runState->Initialize(host);
    bike = BikeRig::Build(run, {0.0f, 0.0f});
    pickups.runState = run.runState.get();
    settings.pickupController = &pickups;
    settings.scoreRewardTypeOverride = CurrencyType::Hard;
    container->bonusSettings = &settings;
    // Must come after bonusSettings is set: a BonusMode is constructed without arguments and finds
    // its settings through this container.
    container->Initialize();
  }

  // Kept out of the constructor, so that tests which do not need the ride's clock can leave it
  // out. Call it before StartRide.
  void Hook() { timer.Initialize(); }

  // The mode has to be set before the run starts. The returned pointer lets a test look at the
  // portal and the riding state, also after the run has ended.
  std::shared_ptr<BonusMode> StartRide() {
    auto mode = std::make_shared<BonusMode>();
    run.runState->SetNewMode(mode);
    run.runState->StartRun();
    return mode;
  }

  double Elapsed() const { return timer.GetElapsedTime(false).TotalSeconds(); }
  engine::Vector3 Scale() const { return bike.root->transform()->localScale(); }
  // A kinematic body is not moved by forces; the ride holds the bike this way during its entry and
  // its end.
  bool Kinematic() const { return bike.rb->bodyType() == engine::RigidbodyType2D::Kinematic; }

  // Steps frames until `done` or the limit; false at the limit.
  template <class Done>
  bool StepUntil(Done done, int maxFrames) {
    // The condition is checked before each step, so one that already holds costs no frame, and
    // once more after the last step. At 60 frames a second a limit of 60 means one second.
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      engine.StepFrame();
    }
    return done();
  }

  // Declared first, because the container below is created in its member initialiser and needs a
  // running engine. It is also destroyed last, after everything that uses it.
  engine::HeadlessEngine engine{1.0 / 60.0};
  RunAssets run;
  RunTimer timer;
  TimeManager time;
  runtest::Journal journal;
  timedtest::JournalHost* host = nullptr;
  BikeRig::Parts bike;
  BonusModeSettings settings;
  PickupController pickups;
  ZK::SettingsContainer* container = engine::GameObject::Create("Settings")->AddComponent<ZK::SettingsContainer>();
  RecordingLetters letters;
  // The ports hold the addresses of the fakes, so each fake is declared before its port and
  // outlives it.
  ScopedPort<IBonusLetterSpending> lettersPort{&letters};
  endlesstest::RecordingRewardFactory factory;
  ScopedPort<IRunRewardFactory> factoryPort{&factory};
};

TEST_F(BonusModeTest, TheModeIsTheBonusRideOnItsCollectionWithTheBonusSettings) {
  ChunkCollection road;
  BonusModeChunkProcess gems;
  ModeVisualSettings look;
  // The three objects stay empty: the checks compare addresses, which proves that the mode passes
  // on the configured objects themselves.
  settings.bonusRideChunks = &road;
  settings.bonusChunkProcess = &gems;
  settings.visualSettings = &look;
  BonusMode mode;
  EXPECT_EQ(mode.GetRunMode(), RunMode::Bonus);
  EXPECT_EQ(mode.UniqueName(), "Bonus");
  EXPECT_FALSE(mode.SpawnsSoftCurrency());
  EXPECT_FALSE(mode.AutoClaimRewards());
  EXPECT_EQ(mode.RoadChunks(), &road);
  EXPECT_EQ(mode.BackgroundChunks(), nullptr);
  EXPECT_EQ(mode.GetFlowDirectorConfig(), nullptr);
  EXPECT_EQ(mode.ChunkProcess(), &gems);
  EXPECT_FALSE(mode.AreFtueChunksAllowed());
  const IModeSettings* s = mode.Settings();
  ASSERT_EQ(s, &settings);
  EXPECT_FALSE(s->TracksScore());
  EXPECT_FALSE(s->TracksTime());
  EXPECT_TRUE(s->ComplimentLanding());
  // A pointer to the field inside the settings is expected, not to a copy, while the time
  // reduction has none and gives null.
  EXPECT_EQ(s->GetJumpBonusScore(), &settings.jumpBonusScore);
  EXPECT_EQ(s->GetJumpBonusTimeReduction(), nullptr);
  EXPECT_EQ(s->VisualSettings(), &look);
  // The room is reserved as soon as the mode is constructed, before any ride starts.
  EXPECT_EQ(mode.currencyGetResults.capacity(), 64u);
}

TEST_F(BonusModeTest, TheRideScalesInEndsAtItsDurationSlowsToAStopAndIsWon) {
  Hook();
  StartRide();
  // The entry: frozen and invisible at once, then scaled in on real time.
  EXPECT_TRUE(Kinematic());
  // No frame has been stepped yet, so the start of the run itself must set the scale to 0.
  EXPECT_EQ(Scale().x, 0.0f);
  engine.StepSeconds(0.2);
  // About 0.6 is reached after 0.2 s. After 0.4 s the scale is exactly 1, so it stops at the full
  // size and does not overshoot, and the bike is released.
  EXPECT_NEAR(Scale().x, 0.6f, 0.06f);
  engine.StepSeconds(0.2);
  EXPECT_EQ(Scale().x, 1.0f);
  EXPECT_FALSE(Kinematic());

  // The clock runs from the first acceleration, which uses the letters up.
  run.runState->playerFirstAccelerate.Raise();
  // Raised twice on purpose: the letters must be spent once per ride, however often the event
  // comes.
  run.runState->playerFirstAccelerate.Raise();
  EXPECT_EQ(letters.spent, (Names{"Unknown"}));
  // Just short of the 40 s duration, so the time scale must still be untouched; the slow-down then
  // has to begin within the next 60 frames.
  engine.StepSeconds(39.9);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  ASSERT_TRUE(StepUntil([] { return engine::Time::timeScale() < 1.0f; }, 60));
  EXPECT_NEAR(Elapsed(), 40.0, 0.05) << "the ride ends at its duration";

  // Slowing from the normal scale to 0 at one unit of progress per real second.
  const double slowFrom = engine::Time::realtimeSinceStartupAsDouble();
  // Half a real second takes the scale from 1 to about 0.5; the tolerance of 0.04 leaves room for
  // about two frames.
  engine.StepSeconds(0.5);
  EXPECT_NEAR(engine::Time::timeScale(), 0.5f, 0.04f);
  EXPECT_TRUE(run.runState->IsRunning());
  // When the slow-down reaches 0 the ride puts the time scale back to 1, so a return to exactly 1
  // marks its end. The run is still open then, and the bike has to be held because time runs
  // normally again.
  ASSERT_TRUE(StepUntil([] { return engine::Time::timeScale() == 1.0f; }, 60));
  EXPECT_NEAR(engine::Time::realtimeSinceStartupAsDouble() - slowFrom, 1.0, 0.04);
  EXPECT_TRUE(Kinematic()) << "stopped where the slow-down ended";

  // The exit scales the bike out; then the run is won.
  ASSERT_TRUE(StepUntil([&] { return run.endState->DidEnd(); }, 60));
  EXPECT_EQ(Scale().x, 0.0f);
  EXPECT_EQ(run.endState->endState, EndState::Victory);
  EXPECT_EQ(run.endState->deathReason, DeathReason::None);
}

TEST_F(BonusModeTest, APortalOpensAndClosesOverItsLengthOfRealTimeAndHidesOnceClosed) {
  auto* portal = engine::GameObject::Create("Portal")->AddComponent<BonusModeExit>();
  // Switched off beforehand, so that the check after Open proves that opening activates the
  // object.
  portal->gameObject()->SetActive(false);
  portal->openLength = 0.5f;
  portal->Open();
  EXPECT_TRUE(portal->gameObject()->activeSelf());
  EXPECT_TRUE(portal->IsBusy());
  // With a length of 0.5 s the portal must still be busy at 0.45 s and be done at 0.55 s.
  engine.StepSeconds(0.45);
  EXPECT_TRUE(portal->IsBusy());
  engine.StepSeconds(0.1);
  EXPECT_FALSE(portal->IsBusy());
  // Opening leaves the portal visible; it hides only at the end of closing, which is checked
  // below.
  EXPECT_TRUE(portal->gameObject()->activeSelf());
  portal->SetPosition({3.0f, 4.0f, 0.0f});
  EXPECT_EQ(portal->transform()->position().x, 3.0f);
  portal->Close();
  // Closing is given 0.55 s, the same length plus a margin of three frames.
  engine.StepSeconds(0.55);
  EXPECT_FALSE(portal->IsBusy());
  EXPECT_FALSE(portal->gameObject()->activeSelf());
}

TEST_F(BonusModeTest, TheEntryClosesAPortalItWasGivenAndLetsTheBikeGoAfterwards) {
  Hook();
  auto* portal = engine::GameObject::Create("Portal")->AddComponent<BonusModeExit>();
  portal->openLength = 0.5f;
  auto mode = std::make_shared<BonusMode>();
  // The portal is handed over before the run starts, because the entry begins inside StartRun.
  mode->portal = portal;
  run.runState->SetNewMode(mode);
  run.runState->StartRun();
  // By now the scale-in is over, which takes less than 0.4 s, but the portal is not yet closed.
  // Full size alone must not release the bike.
  engine.StepSeconds(0.5);
  EXPECT_EQ(Scale().x, 1.0f);
  EXPECT_TRUE(Kinematic()) << "held while the portal closes";
  // The mode's reference turns null once the portal is done, and the bike is let go at the latest
  // one frame later.
  ASSERT_TRUE(StepUntil([&] { return mode->portal.Get() == nullptr; }, 60));
  engine.StepFrame();
  EXPECT_FALSE(Kinematic());
}

TEST_F(BonusModeTest, WithoutAGivenPortalTheRideMakesOneAtTheBikeForItsEntryAndAgainForItsEnd) {
  Hook();
  // A ride of 1 s and a portal of 0.2 s keep the frame limits below small.
  settings.bonusRunDuration = 1;
  engine::GameObject* original = engine::GameObject::CreateTemplate("Portal");
  original->AddComponent<BonusModeExit>()->openLength = 0.2f;
  settings.portalTemplate = original;
  // Moved away from the origin, so a portal left at the default position would fail the check.
  bike.root->transform()->SetPosition({5.0f, 2.0f, 0.0f});
  // The fatal check on null leaves only this lambda, not the test; it is there to keep the lines
  // after it from using a null pointer.
  auto expectAtTheBike = [&](const BonusModeExit* portal) {
    ASSERT_NE(portal, nullptr);
    // The ride must show a copy, so the template stays unused and can serve for the end as well.
    EXPECT_NE(portal->gameObject(), original);
    EXPECT_TRUE(portal->gameObject()->activeInHierarchy());
    EXPECT_EQ(portal->transform()->position(), bike.root->transform()->position());
  };

  auto mode = StartRide();
  // The entry.
  expectAtTheBike(mode->portal.Get());
  ASSERT_TRUE(StepUntil([&] { return !Kinematic(); }, 120));
  EXPECT_EQ(mode->portal.Get(), nullptr) << "closed before the bike rides";
  // The list is empty although the template carries the same component, so templates are not found
  // here and the entry's own portal is gone.
  EXPECT_TRUE(engine::FindObjectsOfType<BonusModeExit>(true).empty());

  // The end.
  run.runState->playerFirstAccelerate.Raise();
  // The limit of 600 frames is 10 s, which leaves ample room for the ride of 1 s and the slow-down
  // of 1 s before the portal appears.
  ASSERT_TRUE(StepUntil([&] { return mode->portal.Get() != nullptr; }, 600));
  EXPECT_TRUE(Kinematic()) << "shown once the bike has stopped";
  EXPECT_FALSE(run.endState->DidEnd());
  expectAtTheBike(mode->portal.Get());
  ASSERT_TRUE(StepUntil([&] { return run.endState->DidEnd(); }, 600));
  EXPECT_EQ(run.endState->endState, EndState::Victory);
  // One further frame lets the last portal disappear before the scene is searched.
  engine.StepFrame();
  EXPECT_TRUE(engine::FindObjectsOfType<BonusModeExit>(true).empty());
}

TEST_F(BonusModeTest, GemsWithinTheRadiusArePulledToTheBikeAndCollectedAfterTheirPullTimes) {
  Hook();
  settings.bonusRunDuration = 2;
  auto gemAt = [](engine::Vector2 at) {
    engine::GameObject* go = engine::GameObject::Create("Gem");
    go->transform()->SetPosition({at.x, at.y, 0.0f});
    go->AddComponent<engine::CircleCollider2D>()->SetRadius(0.2f);
    return go->AddComponent<FakeGem>();
  };
  // The bike stands at the origin, so the gems' centres lie 1, 2 and about 2.75 units away (2.7
  // and 0.5 along the axes). The one outside lies at 4, so the pull radius ends somewhere between.
  const std::vector<FakeGem*> inside = {gemAt({1.0f, 0.0f}), gemAt({0.0f, -2.0f}), gemAt({-2.7f, 0.5f})};
  FakeGem* outside = gemAt({4.0f, 0.0f});
  StartRide();
  run.runState->playerFirstAccelerate.Raise();

  // The pull begins as the slow-down ends. There is no event for that, so the test remembers the
  // scale of the frame before and takes the time at which it returns from below 1 to exactly 1.
  double pullFrom = -1.0;
  float scale = 1.0f;
  ASSERT_TRUE(StepUntil(
      [&] {
        const float now = engine::Time::timeScale();
        if (scale < 1.0f && now == 1.0f) pullFrom = engine::Time::realtimeSinceStartupAsDouble();
        scale = now;
        return pullFrom >= 0.0;
      },
      600));
  ASSERT_TRUE(StepUntil([&] { return run.endState->DidEnd(); }, 200));
  for (FakeGem* gem : inside) {
    SCOPED_TRACE(gem->transform()->position().x);
    EXPECT_EQ(gem->collected, 1);
    // The gem is switched off, not destroyed, so its pointer can still be read after the ride.
    EXPECT_FALSE(gem->gameObject()->activeSelf());
    const double pulled = gem->collectedAt - pullFrom;
    // The pull lasts from 0.7 to 1.2 s. One frame is allowed below and two above, because both
    // ends of the measurement fall on whole frames.
    EXPECT_GE(pulled, 0.7 - 1.0 / 60.0);
    EXPECT_LE(pulled, 1.2 + 2.0 / 60.0);
    EXPECT_NEAR(gem->transform()->position().x, bike.root->transform()->position().x, 0.3f);
  }
  // The gem out of reach is neither collected nor moved, although the ride is over.
  EXPECT_EQ(outside->collected, 0);
  EXPECT_EQ(outside->transform()->position().x, 4.0f);
  EXPECT_EQ(run.endState->endState, EndState::Victory);
}

TEST_F(BonusModeTest, ACrashRevivesAtOnceFreeAndTheClockAndTimeScaleGoOn) {
  Hook();
  StartRide();
  run.runState->playerFirstAccelerate.Raise();
  engine.StepSeconds(3.0);
  // Slowed down first, because a time scale already at 1 would not show that the revive resets it.
  time.SetTimescaleTo(0.25f);
  // Emptied so that the entries below come from the death and its revive alone.
  journal.Clear();
  // No frame is stepped between this call and the checks, so the revive has to happen inside
  // Finish.
  run.runState->Finish(DeathReason::Obstacle, EndState::Defeat);

  EXPECT_TRUE(run.runState->IsRunning()) << "revived within the death itself";
  EXPECT_EQ(journal.entries(),
            (Names{"host.MoveToRespawnPos", "host.ResetCurrentChunk", "host.ResetValuesForGameMode"}));
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  const StatisticsTrackerState& stats = *run.runState->StatTracker();
  EXPECT_EQ(stats.Revives(), 1);
  ASSERT_NE(stats.LastReviveQualification(), nullptr);
  EXPECT_EQ(stats.LastReviveQualification()->reason, ReviveQualification::None);
  EXPECT_EQ(stats.LastReviveQualification()->progress, 0);
  // One second after the revive the clock has moved on by one second: it was neither reset nor
  // held back by a countdown.
  const double atRevive = Elapsed();
  engine.StepSeconds(1.0);
  EXPECT_NEAR(Elapsed(), atRevive + 1.0, 0.02);
}

TEST_F(BonusModeTest, RewardsAreTheCollectedSoftAndHardCurrencyOnlyAfterAWonRide) {
  Hook();
  settings.bonusRunDuration = 1;
  StartRide();
  run.runState->playerFirstAccelerate.Raise();
  // Both kinds are added so that the order shows as well: soft currency comes first, then hard, in
  // a single call to the factory.
  run.runState->StatTracker()->AddSoftCurrency(12);
  run.runState->StatTracker()->AddHardCurrency(3);
  ASSERT_TRUE(StepUntil([&] { return run.endState->DidEnd(); }, 600));
  ASSERT_EQ(factory.made.size(), 1u);
  const std::vector<RunReward>& rewards = factory.made.front();
  ASSERT_EQ(rewards.size(), 2u);
  EXPECT_EQ(rewards[0].rewardID.UniqueName(), "Currency_Soft");
  EXPECT_EQ(rewards[0].amount, 12);
  EXPECT_EQ(rewards[1].rewardID.UniqueName(), "Currency_Hard");
  EXPECT_EQ(rewards[1].amount, 3);
  for (const RunReward& r : rewards) EXPECT_EQ(r.rewardType, BonusMode::BONUS_RIDE_REWARD_TYPE);
  EXPECT_TRUE(run.runState->RunEarnings().HasUnclaimedRewards());

  // A ride left through the pause menu is not revived and pays nothing.
  factory.made.clear();
  auto mode = StartRide();
  // Some currency is collected on purpose; without it the empty reward list would prove nothing
  // about the cancelled ride.
  run.runState->StatTracker()->AddSoftCurrency(5);
  run.runState->Finish(DeathReason::RunCancel, EndState::Defeat);
  EXPECT_FALSE(run.runState->IsInRun());
  EXPECT_TRUE(factory.made.empty());
  EXPECT_FALSE(mode->IsRiding());
  EXPECT_FALSE(run.runState->RunEarnings().HasUnclaimedRewards());
}

TEST_F(BonusModeTest, EveryScoreAdditionBecomesCurrencyWhileTheRideRuns) {
  // The game scene's manager only hands out its score manager: no frame is
  // stepped, so neither sets up a run of its own.
  engine::GameObject* scene = engine::GameObject::Create("GameScene");
  auto* score = scene->AddComponent<ScoreManager>();
  auto* manager = scene->AddComponent<GameManager>();
  manager->runState = run.runState.get();
  manager->scoreManager = score;
  // The references are set before this call, since the ride gets the score manager by way of the
  // game manager.
  manager->Initialize();

  auto mode = StartRide();
  // The 7 points go to hard currency because the fixture overrides the reward type; the addition
  // of 0 must leave that total as it is.
  score->scoreAdded.Raise(7);
  score->scoreAdded.Raise(0);
  EXPECT_EQ(run.runState->StatTracker()->HardCurrency(), 7) << "the settings turn score into hard currency";
  EXPECT_EQ(run.runState->StatTracker()->SoftCurrency(), 0);
  run.runState->Finish(DeathReason::RunCancel, EndState::Defeat);
  score->scoreAdded.Raise(5);
  EXPECT_EQ(run.runState->StatTracker()->HardCurrency(), 7) << "the finished ride stops listening";
  // Besides ignoring the 5 points, the ride has to take its listener off, or the event would keep
  // calling into a finished mode.
  EXPECT_FALSE(score->scoreAdded.HasListeners());
}

}  // namespace
}  // namespace flipride
