/*
 * Checks the order in which a run state starts, finishes, revives and clears a run, and how run
 * earnings are claimed. Fakes for analytics, music, the scene host and the mode write to one
 * shared journal, so calls to different partners can be compared as a single sequence. Analytics
 * and music are plugged in through ports for the whole fixture; tests that need a host or rewards
 * add their own. Most tests clear the journal right before the step they check, since the whole
 * sequence is compared.
 */
#include <gtest/gtest.h>

#include "core/util/ArgumentException.h"
#include "engine/loop/HeadlessEngine.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Log.h"
#include "gameplay/RunTestSupport.h"
#include "gameplay/run/IRunSceneHost.h"
#include "gameplay/run/ports/EconomyPorts.h"
#include "gameplay/run/ports/PlatformServicesPorts.h"
#include "gameplay/run/ports/PresentationPorts.h"

namespace runtest {
namespace {

using flipride::DeathReason;
using flipride::EndState;
using flipride::Port;
using flipride::RunMode;
using flipride::ScopedPort;

class RecordingAnalytics : public flipride::IGameplayAnalytics {
 public:
  explicit RecordingAnalytics(Journal& j) : journal_(j) {}
  void SendItemUsed() override { journal_.Note("analytics.ItemUsed"); }
  void SendEndlessModeDeath(const flipride::BaseMode& mode, const flipride::RunState&) override {
    journal_.Note("analytics.EndlessDeath " + mode.UniqueName());
  }
  // Start and finish reports leave no entry, so the expected sequences below say nothing about
  // them.
  void SendEndlessModeStart(const flipride::BaseMode&) override {}
  void SendEndlessModeFinish(const flipride::BaseMode&, const flipride::RunState&) override {}

 private:
  Journal& journal_;
};

class RecordingMusic : public flipride::IGameMusic {
 public:
  explicit RecordingMusic(Journal& j) : journal_(j) {}
  // The flag becomes part of the entry, so a test can tell music that goes on ("keep") from music
  // started anew ("new").
  void PlayGameMusic(bool fresh) override { journal_.Note(std::string("music.Game ") + (fresh ? "new" : "keep")); }
  void PlayMenuMusic(bool fresh) override { journal_.Note(std::string("music.Menu ") + (fresh ? "new" : "keep")); }

 private:
  Journal& journal_;
};

// The game scene side: a chunk start point and a camera pan that waits to
// be finished by the test.
class FakeHost : public engine::Component, public flipride::IRunSceneHost {
 public:
  // Must be set right after the component is added: the overrides below use it without a check.
  Journal* journal = nullptr;
  std::function<void()> panDone;
  flipride::IChunkTracker* RunChunkTracker() override { return nullptr; }
  // A recognizable number: after a crash the statistics have to show these 7 chunks as passed.
  int CurrentChunkIndex() const override { return 7; }
  // The respawn point is derived from this: from 10,2 the bike is expected at 11,3, one unit
  // further and one higher.
  engine::Vector3 GetCurrentChunkStartPoint() const override { return {10.0f, 2.0f, 0.0f}; }
  void ResetCurrentChunk() override { journal->Note("host.ResetCurrentChunk"); }
  // Keeps the callback instead of calling it, so a test can look at the state while the camera is
  // still on its way and end the pan itself.
  void MoveToRespawnPos(engine::Vector3, std::function<void()> done) override {
    journal->Note("host.MoveToRespawnPos");
    panDone = std::move(done);
  }
  void ResetValuesForGameMode() override { journal->Note("host.ResetValuesForGameMode"); }
};

class RunStateTest : public ::testing::Test {
 protected:
  engine::HeadlessEngine engine;
  RunRig rig;
  // Declared before the recorders that refer to it, and those before the ports that point to them.
  // Destruction runs the other way round, so no port is left with a recorder that is gone.
  Journal journal;
  RecordingAnalytics analytics{journal};
  RecordingMusic music{journal};
  ScopedPort<flipride::IGameplayAnalytics> analyticsPort{&analytics};
  ScopedPort<flipride::IGameMusic> musicPort{&music};
};

TEST_F(RunStateTest, StartRunRaisesItsStepsInOrderAndBeginSeesThePreviousStatistics) {
  // Adds the state's own events to the same journal, between the entries of the fakes.
  EventRecorder recorder(rig.state, journal);
  rig.state.SetNewMode(rig.Mode("A", &journal));
  // Kept for comparison, because StartRun puts a new tracker in place. The mode's Begin has to see
  // this one, and afterwards it is found as the previous tracker.
  const flipride::StatisticsTrackerState* beforeStart = rig.state.StatTracker();
  journal.Clear();

  rig.state.StartRun();

  // "running=0" shows that the chunks are set up before the run counts as running. The mode begins
  // before the music, and runStarted comes last, when all the rest is done.
  EXPECT_EQ(journal.entries(), (std::vector<std::string>{"initializeChunks running=0", "analytics.ItemUsed", "A.Begin",
                                                         "music.Game keep", "runStarted"}));
  auto* mode = static_cast<RecordingMode*>(rig.state.Mode().get());
  EXPECT_EQ(mode->trackerAtBegin, beforeStart);
  EXPECT_EQ(rig.state.PreviousStatTracker(), beforeStart);
  EXPECT_NE(rig.state.StatTracker(), beforeStart);
  EXPECT_TRUE(rig.state.IsRunning());
  EXPECT_TRUE(rig.state.IsInRun());
}

TEST_F(RunStateTest, StartRunWithoutAModeDoesNothing) {
  EventRecorder recorder(rig.state, journal);
  rig.state.StartRun();
  // The recorder, analytics and music all write to this journal, so an empty one rules out each of
  // those effects.
  EXPECT_TRUE(journal.entries().empty());
  EXPECT_FALSE(rig.state.IsRunning());
}

TEST_F(RunStateTest, AFinishWithoutOfferFinalizesInOrder) {
  rig.state.SetNewMode(rig.Mode("A", &journal));
  rig.state.StartRun();
  // Created after the start, so it only hears the events of the finish.
  EventRecorder recorder(rig.state, journal);
  journal.Clear();

  rig.state.Finish(DeathReason::Obstacle, EndState::Defeat);

  // The player dies while the run still counts as going on (inRun=1). The mode is then asked for a
  // revive, offers none, and the run ends within the same call, so runFinished already sees
  // inRun=0.
  EXPECT_EQ(journal.entries(), (std::vector<std::string>{"analytics.EndlessDeath A", "playerDied inRun=1",
                                                         "A.ResumeWithRevive", "runFinished inRun=0", "A.Finished"}));
  EXPECT_FALSE(rig.state.IsRunning());
  EXPECT_FALSE(rig.state.IsInRun());
  EXPECT_EQ(rig.end.endState, EndState::Defeat);
  EXPECT_EQ(rig.end.deathReason, DeathReason::Obstacle);

  // The first finish wins.
  journal.Clear();
  // A different reason is given on purpose: if the second call had any effect, the stored reason
  // would change from Obstacle to RunReset.
  rig.state.Finish(DeathReason::RunReset, EndState::Defeat);
  EXPECT_TRUE(journal.entries().empty());
  EXPECT_EQ(rig.end.deathReason, DeathReason::Obstacle);
}

TEST_F(RunStateTest, RevivesAreOfferedOnlyForDefeatsAfterTheFirstRunTutorial) {
  struct Case {
    EndState end;
    bool tutorialFinished;
    bool offered;
  };
  // The mode would offer a revive in each case, so a missing offer comes from the run state: once
  // because of the victory, once because of the unfinished tutorial.
  for (const Case c : {Case{EndState::Defeat, true, true}, Case{EndState::Victory, true, false},
                       Case{EndState::Defeat, false, false}}) {
    SCOPED_TRACE(::testing::Message() << "end " << static_cast<int>(c.end) << " tutorial " << c.tutorialFinished);
    rig.tutorial.finished = c.tutorialFinished;
    auto mode = rig.Mode("A", &journal);
    mode->offerRevive = true;
    rig.state.SetNewMode(mode);
    rig.state.StartRun();
    journal.Clear();
    rig.state.Finish(DeathReason::None, c.end);
    const auto& e = journal.entries();
    // The entry tells whether the mode was asked at all, which is a stricter check than the run
    // being over.
    const bool asked = std::find(e.begin(), e.end(), "A.ResumeWithRevive") != e.end();
    EXPECT_EQ(asked, c.offered);
    EXPECT_EQ(rig.state.IsInRun(), c.offered);
    // Turns the open offer down, which ends the run. Every case thus leaves the state ready for
    // the next one.
    if (c.offered) mode->die();
    EXPECT_FALSE(rig.state.IsInRun());
  }
}

TEST_F(RunStateTest, DeathReportsDependOnTheRunMode) {
  for (RunMode m :
       {RunMode::Endless, RunMode::SeededEndless, RunMode::TimedLevel, RunMode::Bonus, RunMode::ScoreShowdownEndless}) {
    rig.state.SetNewMode(rig.Mode("M", &journal, m));
    rig.state.StartRun();
    journal.Clear();
    rig.state.Finish(DeathReason::Obstacle, EndState::Defeat);
    // The report comes before everything else in a finish. For the other run modes the first entry
    // is one of the mode's own, so the journal is not empty here.
    const bool reported = journal.entries().front() == "analytics.EndlessDeath M";
    EXPECT_EQ(reported, m == RunMode::Endless || m == RunMode::SeededEndless) << static_cast<int>(m);
  }
  // A mode number that the death report has no case for is answered with an exception and not
  // passed over in silence.
  rig.state.SetNewMode(rig.Mode("Bad", &journal, static_cast<RunMode>(3)));
  rig.state.StartRun();
  EXPECT_THROW(rig.state.Finish(DeathReason::Obstacle, EndState::Defeat), ZK::ArgumentOutOfRangeException);
}

TEST_F(RunStateTest, ARevivePansTheCameraBeforeRespawningAndChargesTheWreckDistance) {
  engine::GameObject* go = engine::GameObject::Create("Game");
  auto* host = go->AddComponent<FakeHost>();
  host->journal = &journal;
  // The host has to be known before the crash, because Finish reads the current chunk index from
  // it.
  rig.state.Initialize(host);
  auto mode = rig.Mode("A", &journal);
  mode->offerRevive = true;
  rig.state.SetNewMode(mode);
  rig.state.StartRun();
  rig.state.Finish(DeathReason::Obstacle, EndState::Defeat);
  EXPECT_EQ(rig.state.StatTracker()->ChunksPassed(), 7);
  EventRecorder recorder(rig.state, journal);
  journal.Clear();

  // Accepting sets the state running at once but only begins the camera pan. Nothing is reset and
  // no bike is placed until the pan reports its end.
  mode->revive();
  EXPECT_TRUE(rig.state.IsRunning());
  EXPECT_EQ(journal.entries(), (std::vector<std::string>{"host.MoveToRespawnPos"}));
  host->panDone();
  // The chunk is reset before the bike returns to it, and the values for the mode are reset after
  // that.
  EXPECT_EQ(journal.entries(), (std::vector<std::string>{"host.MoveToRespawnPos", "host.ResetCurrentChunk",
                                                         "runRespawnPlayer 11,3", "host.ResetValuesForGameMode"}));
  // Without a bike the wreck travelled nowhere: no penalty.
  EXPECT_EQ(rig.state.StatTracker()->DistancePenalty(), 0.0f);
  // The stored end is cleared as well, so the revived run carries no defeat along.
  EXPECT_EQ(rig.end.endState, EndState::None);
}

TEST_F(RunStateTest, ATimedLevelRevivesAtOnce) {
  engine::GameObject* go = engine::GameObject::Create("Game");
  auto* host = go->AddComponent<FakeHost>();
  host->journal = &journal;
  rig.state.Initialize(host);
  auto mode = rig.Mode("L", &journal, RunMode::TimedLevel);
  mode->offerRevive = true;
  rig.state.SetNewMode(mode);
  rig.state.StartRun();
  rig.state.Finish(DeathReason::OutOfTime, EndState::Defeat);
  journal.Clear();
  mode->revive();
  // The missing MoveToRespawnPos is what counts: a timed level does not wait for a pan. No
  // recorder listens here, so the journal would not show a respawn event either way.
  EXPECT_EQ(journal.entries(), (std::vector<std::string>{"host.ResetCurrentChunk", "host.ResetValuesForGameMode"}));
  EXPECT_TRUE(rig.state.IsRunning());
}

TEST_F(RunStateTest, SetNewModeInitializesOnceAndNullClearsTheMode) {
  std::vector<std::string> changes;
  rig.state.OnGameModeChanged.AddListener(ZK::Callback<std::shared_ptr<flipride::BaseMode>>::Bind(
      this, [&](std::shared_ptr<flipride::BaseMode> m) { changes.push_back(m ? m->UniqueName() : "null"); }));
  // Any value but zero will do, to show that setting a mode clears the seed.
  rig.start.seed = 9;
  rig.state.SetNewMode(rig.Mode("A", &journal));
  EXPECT_EQ(rig.start.seed, 0);
  rig.state.SetNewMode(nullptr);
  EXPECT_EQ(changes, (std::vector<std::string>{"A", "null"}));
  // The journal was never cleared in this test, so this also shows that setting null initialized
  // nothing a second time.
  EXPECT_EQ(journal.entries(), (std::vector<std::string>{"A.Initialize"}));
  EXPECT_FALSE(rig.start.HasActiveMode());
  EXPECT_EQ(rig.start.RunMode(), RunMode::Endless);
}

TEST_F(RunStateTest, CleanUpKeepsThePreviousModeAndTheSeed) {
  rig.state.SetNewMode(rig.Mode("A", &journal, RunMode::TimedLevel));
  // Set after the mode, since SetNewMode would put it back to 0. Cleaning up, by contrast, has to
  // leave it alone.
  rig.start.seed = 42;
  EXPECT_TRUE(rig.state.ModeRequiresSceneReload());
  rig.state.CleanUpPreviousRun();
  ASSERT_NE(rig.state.PrevMode(), nullptr);
  EXPECT_EQ(rig.state.PrevMode()->UniqueName(), "A");
  EXPECT_EQ(rig.state.Mode(), nullptr);
  EXPECT_EQ(rig.start.seed, 42);
}

// ---- earnings ----

class CountingRewards : public flipride::IRunRewards {
 public:
  // Set to false, it stands for a reward set whose list is absent, which must be settled without a
  // grant.
  bool hasList = true;
  int grants = 0;
  std::string lastSource;
  bool HasRewardList(const flipride::RewardSet&) const override { return hasList; }
  void Grant(const flipride::RewardSet&, const std::string& source) override {
    ++grants;
    lastSource = source;
  }
};

// The pointer only serves as something that is not null, and the fakes never look inside it. The
// deleter casts back to int before deleting, because that is what was allocated.
std::shared_ptr<flipride::RewardSet> OpaqueSet() {
  // The economy's type is opaque to gameplay; any object stands in for it.
  return std::shared_ptr<flipride::RewardSet>(reinterpret_cast<flipride::RewardSet*>(new int(1)),
                                              [](flipride::RewardSet* p) { delete reinterpret_cast<int*>(p); });
}

TEST_F(RunStateTest, EarningsAreClaimedOnceAndAnAbsentListIsMarkedClaimed) {
  CountingRewards rewards;
  ScopedPort<flipride::IRunRewards> port(&rewards);
  flipride::RunEarnings earnings;
  earnings.SetRewards(OpaqueSet());
  EXPECT_TRUE(earnings.HasUnclaimedRewards());
  earnings.Claim("Run");
  // The second claim must not pay out again, so the count stays at one.
  earnings.Claim("Run");
  EXPECT_EQ(rewards.grants, 1);
  EXPECT_FALSE(earnings.HasUnclaimedRewards());

  // The new set counts as unclaimed at first. Claiming it grants nothing, so the count stays at 1,
  // yet it is marked as claimed and not tried again and again.
  rewards.hasList = false;
  earnings.SetRewards(OpaqueSet());
  earnings.Claim("Run");
  EXPECT_EQ(rewards.grants, 1);
  EXPECT_FALSE(earnings.HasUnclaimedRewards());

  earnings.SetRewards(nullptr);
  EXPECT_FALSE(earnings.HasUnclaimedRewards());
  EXPECT_EQ(earnings.Rewards(), nullptr);
}

TEST_F(RunStateTest, EarningsWaitWhenNothingCanGrantThem) {
  engine::LogCapture log;
  flipride::RunEarnings earnings;
  earnings.SetRewards(OpaqueSet());
  // No rewards port is set up in this test. The claim logs one error and leaves the rewards
  // unclaimed, so they are not lost.
  earnings.Claim("Run");
  EXPECT_TRUE(earnings.HasUnclaimedRewards());
  EXPECT_EQ(log.Count(engine::LogType::Error), 1u);
}

TEST_F(RunStateTest, AnAutoClaimingModeClaimsWithThePlacementTag) {
  struct Placement : engine::Asset, flipride::IRunPlacement {
    std::string PlacementTag() const override { return "Run_A"; }
  } placement;
  rig.state.placement = &placement;
  CountingRewards rewards;
  ScopedPort<flipride::IRunRewards> port(&rewards);
  auto mode = rig.Mode("A", &journal);
  // With this set, Finish claims the rewards by itself; the test never calls Claim. The rewards
  // have to be in the mode before the run ends.
  mode->autoClaim = true;
  mode->rewards = OpaqueSet();
  rig.state.SetNewMode(mode);
  rig.state.StartRun();
  rig.state.Finish(DeathReason::Obstacle, EndState::Defeat);
  EXPECT_EQ(rewards.grants, 1);
  EXPECT_EQ(rewards.lastSource, "Run_A");
}

}  // namespace
}  // namespace runtest
