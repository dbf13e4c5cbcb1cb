/*
 * Checks how a landed jump turns into points, currency or seconds off the clock, and how riding on
 * the ground earns distance points. ScoreManagerTest works through the run state: Jump() raises
 * the flip counts and completes the jump, the score text logs its calls in one shared list, and
 * listeners log the manager's events in another. A landing is announced at once but counts only
 * after a delay, so tests step the engine between the landing and the total. GroundDistanceTest
 * uses a full bike on a road instead, because distance counts only with ground contact.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/loop/HeadlessEngine.h"
#include "engine/loop/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "gameplay/RunTestSupport.h"
#include "gameplay/modes/IModeSettings.h"
#include "gameplay/modes/JumpBonusScore.h"
#include "gameplay/player/BikeRig.h"
#include "gameplay/player/Player.h"
#include "gameplay/player/PlayerCollisionChecker.h"
#include "gameplay/run/ports/ProgressionPorts.h"
#include "gameplay/run/ports/ScreensPorts.h"
#include "gameplay/scoring/ScoreManager.h"
#include "gameplay/track/TrovikChunk.h"

namespace flipride {
namespace {

// Every call a jump-score text gets, in order.
std::vector<std::string>& TextCalls() {
  // Shared by all instances, because the texts come from a template and a test holds no pointer to
  // them. It lives as long as the program, so the fixture has to empty it before each test.
  static std::vector<std::string> calls;
  return calls;
}

class RecordingText : public engine::Component, public IJumpScoreText {
 public:
  void Initialize(engine::Transform*, engine::Transform*, engine::Component*) override { Note("Initialize"); }
  void UpdateScore(std::int32_t flips, std::int32_t score, bool perfect, bool locked) override {
    // The flags appear only when set, so three flips landed perfectly for 6 points read
    // "UpdateScore 3 6 perfect".
    Note("UpdateScore " + std::to_string(flips) + " " + std::to_string(score) + (perfect ? " perfect" : "") +
         (locked ? " locked" : ""));
  }
  void UpdateCurrency(std::int32_t flips, std::int32_t score, bool perfect) override {
    Note("UpdateCurrency " + std::to_string(flips) + " " + std::to_string(score) + (perfect ? " perfect" : ""));
  }
  void UpdateTimeReduction(std::int32_t flips, float seconds, bool perfect) override {
    // The formatter writes 2.0f as "2", where std::to_string would give "2.000000".
    Note("UpdateTimeReduction " + std::to_string(flips) + " " + ZK::DevLog::FormatSafely("{0}", seconds) +
         (perfect ? " perfect" : ""));
  }
  void HandleJumpComplete() override { Note("HandleJumpComplete"); }
  void HandleJumpFailed() override { Note("HandleJumpFailed"); }

 private:
  static void Note(std::string call) { TextCalls().push_back(std::move(call)); }
};

// Settings a test may change in the middle of a run: the mode keeps a pointer to them, so a new
// perFlip counts from the next jump on. A switched-off kind reports false from its Tracks method
// and also gives a null bonus pointer, which keeps the two answers in agreement.
struct ScoringSettings : IModeSettings {
  JumpBonusScore score;
  JumpBonusTimeReduction time;
  bool useScore = true;
  bool useTime = false;
  bool TracksScore() const override { return useScore; }
  bool TracksTime() const override { return useTime; }
  bool ComplimentLanding() const override { return true; }
  JumpBonusScore* GetJumpBonusScore() const override {
    // The getter is const but has to hand out a mutable pointer. The cast is legal because the
    // fixtures' settings objects are not const themselves.
    return useScore ? const_cast<JumpBonusScore*>(&score) : nullptr;
  }
  JumpBonusTimeReduction* GetJumpBonusTimeReduction() const override {
    return useTime ? const_cast<JumpBonusTimeReduction*>(&time) : nullptr;
  }
  ModeVisualSettings* VisualSettings() const override { return nullptr; }
};

class ScoringMode : public runtest::RecordingMode, public ILevelEventMode {
 public:
  // The defaults give an ordinary mode. Passing true and false as the last two arguments gives a
  // level event that is not timed.
  ScoringMode(const ScoringSettings* settings, RunMode runMode, bool levelEvent = false, bool timedEvent = true)
      : RecordingMode("Scoring", nullptr, runMode),
        settings_(settings),
        levelEvent_(levelEvent),
        timedEvent_(timedEvent) {}
  const IModeSettings* Settings() const override { return settings_; }
  // Only a level-event mode answers as one; the others are always timed.
  bool IsTimed() const override { return !levelEvent_ || timedEvent_; }

 private:
  const ScoringSettings* settings_;
  bool levelEvent_;
  bool timedEvent_;
};

Flips FlipsOf(std::int32_t forward) {
  Flips flips;
  flips.forwardFlips = forward;
  return flips;
}

JumpData Landing(std::int32_t flips, bool perfect) { return JumpData(FlipsOf(flips), perfect, 1.0f, nullptr, nullptr); }

class ScoreManagerTest : public ::testing::Test {
 protected:
  ScoreManagerTest() {
    // Calls left over from an earlier test would otherwise shift the indices and lists the tests
    // compare.
    TextCalls().clear();
    textTemplate = engine::GameObject::CreateTemplate("JumpScoreText");
    textTemplate->AddComponent<RecordingText>();
    score = engine::GameObject::Create("ScoreManager")->AddComponent<ScoreManager>();
    // The run state and the text template are in place before Initialize(), and the listeners
    // below are added after it, so events holds only what a test causes.
    score->runState = &rig.state;
    score->jumpScoreTextTemplate = textTemplate;
    score->Initialize();
    // A bike without parts: the per-frame work runs, no ground distance.
    score->SetPlayer(engine::GameObject::Create("Bike")->AddComponent<Player>());
    // All events go into one list, so a test can check their order as well as their values.
    // scoreAdded carries the points of one addition, scoreChanged the new total.
    score->scoreAdded.AddListener(ZK::Callback<std::int32_t>::Bind(
        this, [this](std::int32_t points) { events.push_back("scoreAdded " + std::to_string(points)); }));
    score->scoreChanged.AddListener(ZK::Callback<std::int32_t>::Bind(
        this, [this](std::int32_t total) { events.push_back("scoreChanged " + std::to_string(total)); }));
    score->jumpScoreCompleted.AddListener(ZK::Callback<JumpScoreData>::Bind(
        this, [this](JumpScoreData data) { events.push_back("jumpScoreCompleted " + std::to_string(data.score)); }));
    score->maxChunkScoreReached.AddListener(ZK::Callback<bool>::Bind(this, [this](bool reached) {
      events.push_back(std::string("maxChunkScoreReached ") + (reached ? "1" : "0"));
    }));
    score->onScoreDisable.AddListener(ZK::Callback<>::Bind(this, [this] { events.push_back("onScoreDisable"); }));
    score->onScoreEnable.AddListener(ZK::Callback<>::Bind(this, [this] { events.push_back("onScoreEnable"); }));
  }
  // The time scale is global. A test that stopped during its pause would leave it at 0 and freeze
  // the time of the tests after it.
  ~ScoreManagerTest() override { engine::Time::SetTimeScale(1.0f); }

  void StartRun(RunMode runMode = RunMode::Endless) {
    // The mode goes in before the run starts, since the run takes its settings from it.
    rig.state.SetNewMode(std::make_shared<ScoringMode>(&settings, runMode));
    rig.state.StartRun();
  }

  // Flips counted one at a time, then the landing.
  void Jump(std::int32_t flips, bool perfect) {
    // One event per flip gives one text update per flip before the landing's own. With zero flips
    // nothing is raised here.
    for (std::int32_t i = 1; i <= flips; ++i) rig.state.flipsChanged.Raise(FlipsOf(i));
    rig.state.CompleteJump(Landing(flips, perfect));
  }

  std::int32_t Score() const { return rig.state.StatTracker()->Score(); }

  // A chunk with this limit becomes the current one.
  void EnterChunk(std::int32_t limit) {
    engine::GameObject* go = engine::GameObject::Create("Chunk");
    auto* chunk = go->AddComponent<TrovikChunk>();
    chunk->maxAchievableChunkScore = limit;
    // The handler is called directly, so the chunk changes without a chunk manager or a moving
    // bike.
    score->OnCurrentChunkChangedEvent(chunk);
  }

  // Built first and destroyed last, so the objects the constructor creates have a running engine
  // around them.
  engine::HeadlessEngine engine;
  runtest::RunRig rig;
  ScoringSettings settings;
  engine::GameObject* textTemplate = nullptr;
  ScoreManager* score = nullptr;
  std::vector<std::string> events;
};

// With one point per flip, three flips give 3 and the perfect landing doubles them to 6. The
// points wait as outstanding until the delay is over.
TEST_F(ScoreManagerTest, APerfectTripleIsAnnouncedAtOnceAndAddedAfterTheDelayWhichAPauseHolds) {
  StartRun();
  Jump(3, true);
  EXPECT_EQ(events, (std::vector<std::string>{"jumpScoreCompleted 6"}));
  EXPECT_EQ(Score(), 0);
  EXPECT_EQ(score->OutstandingJumpScore(), 6);
  EXPECT_EQ(TextCalls(),
            (std::vector<std::string>{"Initialize", "UpdateScore 1 1", "UpdateScore 2 2", "UpdateScore 3 3",
                                      "UpdateScore 3 6 perfect", "HandleJumpComplete"}));

  engine.StepSeconds(0.3);
  engine::Time::SetTimeScale(0.0f);
  // At time scale 0 these two seconds add nothing to the scaled time the delay counts, so the
  // points are still waiting.
  engine.StepSeconds(2.0);
  EXPECT_EQ(Score(), 0);
  engine::Time::SetTimeScale(1.0f);
  // 0.3 s had passed before the pause, so 0.25 s of the 0.55 s remain. The loop below gives up
  // after one second, so a score that does not arrive fails the test instead of hanging it.
  const float resumedAt = engine::Time::time();
  while (Score() == 0 && engine::Time::time() - resumedAt < 1.0f) engine.StepFrame();
  EXPECT_EQ(Score(), 6);
  // 0.55 s of scaled time in all, within a frame.
  EXPECT_NEAR(engine::Time::time() - resumedAt, 0.25f, 1.5f / 60.0f);
  EXPECT_EQ(events.back(), "scoreChanged 6");
}

TEST_F(ScoreManagerTest, ANewLandingOrADeathAppliesTheWaitingPointsAtOnce) {
  StartRun();
  // One point is waiting and 0.3 s of its delay have passed when the second jump lands. That
  // landing books the 1 and starts waiting with 2 x 2 = 4; the death then books the 4, which makes
  // 5.
  Jump(1, false);
  engine.StepSeconds(0.3);
  Jump(2, true);
  EXPECT_EQ(Score(), 1);
  EXPECT_EQ(score->OutstandingJumpScore(), 4);
  rig.state.Finish(DeathReason::Obstacle, EndState::Defeat);
  EXPECT_EQ(Score(), 5);
  EXPECT_EQ(score->OutstandingJumpScore(), 0);
  // The settled routine adds nothing later.
  engine.StepSeconds(1.0);
  // A total of 9 here would mean the 4 points had been counted twice, once by the death and once
  // by the delay.
  EXPECT_EQ(Score(), 5);
}

// The limit is checked before an addition and does not cut it: 95 is below 100, so the next 10
// count in full and the chunk stands at 105. From then on a landing is still announced with its
// points, but 0 is added.
TEST_F(ScoreManagerTest, TheChunkLimitLetsTheLastAdditionPassAndThenGivesZeroWithItsEvents) {
  settings.score.distancePerPoint = 0.0f;
  StartRun();
  EnterChunk(100);
  // 95 points counted in the chunk.
  settings.score.perFlip = 95;
  Jump(1, false);
  // Longer than the 0.55 s delay, so the points have arrived.
  engine.StepSeconds(0.6);
  ASSERT_EQ(score->CurrentScoreThisChunk(), 95);

  settings.score.perFlip = 10;
  Jump(1, false);
  // Cleared after the landing, so the list below starts with the delayed addition and leaves out
  // jumpScoreCompleted.
  events.clear();
  engine.StepSeconds(0.6);
  EXPECT_EQ(score->CurrentScoreThisChunk(), 105);
  EXPECT_EQ(Score(), 105);
  // The per-frame check after the addition announces the limit.
  EXPECT_EQ(events, (std::vector<std::string>{"scoreAdded 10", "scoreChanged 105", "maxChunkScoreReached 1",
                                              "onScoreDisable"}));

  events.clear();
  Jump(2, false);
  engine.StepSeconds(0.6);
  EXPECT_EQ(Score(), 105);
  // Two flips at 10 points are announced as 20, while the addition is 0 and the total is reported
  // unchanged.
  EXPECT_EQ(events, (std::vector<std::string>{"jumpScoreCompleted 20", "scoreAdded 0", "scoreChanged 105"}));
  // A locked text shows no points.
  EXPECT_EQ(TextCalls().back(), "HandleJumpComplete");
  EXPECT_NE(std::find(TextCalls().begin(), TextCalls().end(), "UpdateScore 1 10 locked"), TextCalls().end());

  events.clear();
  // The count per chunk starts again at 0 in the new chunk, below its limit of 50, so the next
  // frame lifts the lock.
  EnterChunk(50);
  engine.StepFrame();
  EXPECT_EQ(events, (std::vector<std::string>{"maxChunkScoreReached 0", "onScoreEnable"}));
}

// A plain Chunk has no limit field, so the 50 in its case goes unused. A limit of 0 is reached
// before the first point. Both therefore count as already at the maximum.
TEST_F(ScoreManagerTest, AChunkWithoutALimitGivesNothing) {
  struct Case {
    const char* name;
    bool trovik;
    std::int32_t limit;
  } cases[] = {{"plain chunk", false, 50}, {"limit 0", true, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartRun();
    if (c.trovik) {
      EnterChunk(c.limit);
    } else {
      score->OnCurrentChunkChangedEvent(engine::GameObject::Create("Chunk")->AddComponent<Chunk>());
    }
    Jump(2, true);
    // The death settles waiting points at once, so no delay has to be stepped before the score is
    // read.
    rig.state.Finish(DeathReason::Obstacle, EndState::Defeat);
    EXPECT_EQ(Score(), 0);
    EXPECT_TRUE(score->ReachedMaxScoreThisChunk());
  }
}

TEST_F(ScoreManagerTest, ARunWithoutScoringSettingsOrAnUntimedLevelEventShowsAndScoresNothing) {
  settings.useScore = false;
  StartRun();
  Jump(2, true);
  EXPECT_TRUE(TextCalls().empty());
  EXPECT_TRUE(events.empty());

  settings.useScore = false;
  settings.useTime = true;
  // The time bonus is switched on here, so only the mode's answer that it is not timed can keep
  // the text and the reduction away.
  rig.state.SetNewMode(std::make_shared<ScoringMode>(&settings, RunMode::TimedLevel, true, false));
  rig.state.StartRun();
  Jump(2, true);
  // Runs past the delay, so a late reduction would show up too.
  engine.StepSeconds(1.0);
  EXPECT_TRUE(TextCalls().empty());
  EXPECT_EQ(rig.timer.GetSubtractedTime().TotalSeconds(), 0.0);
}

TEST_F(ScoreManagerTest, ATimedLevelTakesSecondsOffAfterTheDelayEvenAfterADeath) {
  settings.useScore = false;
  settings.useTime = true;
  int reductions = 0;
  score->onTimeReduction.Add(ZK::Callback<>::Bind(this, [&reductions] { ++reductions; }));
  StartRun(RunMode::TimedLevel);
  Jump(2, true);
  // Index 0 is Initialize, 1 and 2 are the single flips, and 3 is the landing.
  EXPECT_EQ(TextCalls().at(3), "UpdateTimeReduction 2 2 perfect");
  EXPECT_FLOAT_EQ(score->OutstandingTimeReduction(), 2.0f);
  rig.state.Finish(DeathReason::Obstacle, EndState::Defeat);
  // Unlike points, seconds are not settled by the death; their delay runs on and they are taken
  // off when it ends.
  EXPECT_EQ(reductions, 0);
  engine.StepSeconds(0.6);
  EXPECT_EQ(reductions, 1);
  EXPECT_DOUBLE_EQ(rig.timer.GetSubtractedTime().TotalSeconds(), 2.0);
  EXPECT_EQ(ScoreManager::SubtractionMessage(2.0f), "Subtracting 2 time");
}

TEST_F(ScoreManagerTest, ABonusRideShowsCurrencyAndALandingWithoutAFlipScoresNothing) {
  StartRun(RunMode::Bonus);
  // The amounts match those of the score, 1 for the flip and 2 after the perfect landing, but they
  // go through UpdateCurrency.
  Jump(1, true);
  EXPECT_EQ(TextCalls().at(1), "UpdateCurrency 1 1");
  EXPECT_EQ(TextCalls().at(2), "UpdateCurrency 1 2 perfect");
  events.clear();
  // A perfect landing alone is worth nothing: without a flip not even jumpScoreCompleted is
  // raised.
  rig.state.CompleteJump(Landing(0, true));
  EXPECT_TRUE(events.empty());
}

TEST_F(ScoreManagerTest, TheTimeListsKeepEveryRegistrationAndRemoveTheLast) {
  std::vector<int> calls;
  const auto a = ZK::Callback<>::Bind(this, [&calls] { calls.push_back(1); });
  const auto b = ZK::Callback<>::Bind(&calls, [&calls] { calls.push_back(2); });
  score->onTimeChanged.Add(a);
  score->onTimeChanged.Add(b);
  score->onTimeChanged.Add(a);
  // The list is a, b, a, and removing the last a leaves a, b. Removing the first one would give 2,
  // 1, and removing both would give just 2.
  score->onTimeChanged.Remove(a);
  score->onTimeChanged.Invoke();
  EXPECT_EQ(calls, (std::vector<int>{1, 2}));
}

// A kinematic bike on a long road, moved a set distance every frame.
class GroundDistanceTest : public ::testing::Test {
 protected:
  GroundDistanceTest() {
    MakeRoad({-10.0f, 0.0f}, {10000.0f, 0.0f});
    bike = BikeRig::Build(run, {0.0f, 0.3f});
    // Kinematic, so gravity and contacts do not change the speed that Ride() sets.
    bike.rb->SetBodyType(engine::RigidbodyType2D::Kinematic);
    score = engine::GameObject::Create("ScoreManager")->AddComponent<ScoreManager>();
    score->runState = run.runState.get();
    score->Initialize();
    score->SetPlayer(bike.player);
    // The physics moves a body at most 2 units a step (100 units a
    // second): the points' stretch is scaled down from the usual 10 to stay
    // under that.
    settings.score.distancePerPoint = 0.5f;
    run.runState->SetNewMode(std::make_shared<ScoringMode>(&settings, RunMode::Endless));
    run.runState->StartRun();
  }

  // Turns a distance for one frame into a velocity: 0.45 units in a frame of 1/60 s are 27 units a
  // second. The longest ride here, 1.25 units, needs 75, which stays under the physics limit of
  // 100.
  void Ride(float unitsPerFrame) {
    bike.rb->SetVelocity(engine::Vector2(unitsPerFrame / static_cast<float>(engine.frameDelta()), 0.0f));
    engine.StepFrame();
  }

  engine::HeadlessEngine engine;
  RunAssets run;
  BikeRig::Parts bike;
  ScoringSettings settings;
  ScoreManager* score = nullptr;
};

TEST_F(GroundDistanceTest, OneDistancePointPerStretchOnTheGroundAndAtMostOneAFrame) {
  // One frame at rest lets the checker find the road; without ground contact the rides below would
  // not count.
  engine.StepFrame();
  ASSERT_TRUE(bike.checker->IsPartiallyGrounded());
  const StatisticsTrackerState& stats = *run.runState->StatTracker();
  // Traced with 0.5 units per point: 0.45 is short of the first point and 0.525 in all reaches it.
  // After 1.775 units three points are due, but the third waits a frame. The leftover 0.275 gives
  // nothing until 0.25 more brings the total to 2.025 and the fourth point.
  Ride(0.45f);
  EXPECT_EQ(stats.Score(), 0);
  Ride(0.075f);
  EXPECT_EQ(stats.Score(), 1);
  // 2.5 stretches in one frame: one point now, the next one a frame later.
  Ride(1.25f);
  EXPECT_EQ(stats.Score(), 2);
  Ride(0.0f);
  EXPECT_EQ(stats.Score(), 3);
  Ride(0.0f);
  EXPECT_EQ(stats.Score(), 3);
  Ride(0.25f);
  EXPECT_EQ(stats.Score(), 4);
  // The sum of the rides, 0.45 + 0.075 + 1.25 + 0.25, kept both in the run's statistics and in the
  // score manager.
  EXPECT_NEAR(stats.DistanceOnRoad(), 2.025f, 1e-4f);
  EXPECT_NEAR(score->DistanceTraveledOnGround(), 2.025f, 1e-4f);
}

}  // namespace
}  // namespace flipride
