/*
 * Feeds run progress into the challenge values from polled statistics, statistics events, jump
 * callbacks and a per-frame check of the bike's attitude. Most kinds only gather steps and leave
 * the verdict to the base rule at run end. Overrides that add a last contribution there do so
 * before calling the base, because it judges the steps and then clears them. Subscriptions are
 * tied to objects that change between runs, so those objects are remembered and released
 * explicitly.
 */
#include "progression/challenges/RunChallengeKinds.h"

#include <algorithm>
#include <cmath>

#include "engine/loop/Time.h"
#include "gameplay/player/Player.h"
#include "gameplay/player/PlayerState.h"
#include "gameplay/player/PlayerStuntChecker.h"
#include "gameplay/player/PlayerVehicle.h"
#include "gameplay/run/RunState.h"
#include "gameplay/run/ports/Port.h"
#include "gameplay/scoring/JumpScoreData.h"
#include "gameplay/scoring/ScoreManager.h"
#include "gameplay/worlds/WorldProgressSources.h"
#include "progression/challenges/ChallengeSettings.h"

namespace flipride {

namespace {

// Gives null when there is no run, which the readers below turn into a value of 0.
StatisticsTrackerState* RunStatistics(const RunState* run) { return run ? run->StatTracker() : nullptr; }

}  // namespace

// ---- BeatHighScoreChallenge ----

engine::Routine BeatHighScoreChallenge::UpdateChallenge() {
  while (true) {
    Check();
    co_await engine::WaitForSeconds{CHECK_INTERVAL};
  }
}

void BeatHighScoreChallenge::OnRunStarted() {
  const IWorldHighScores* scores = Port<IWorldHighScores>::Current();
  // The best is read once per run, at its start; afterwards Check raises the stored copy itself.
  lastKnownHighScore_ = scores ? scores->WorldHighScore(CurrentWorld()) : 0;
}

void BeatHighScoreChallenge::OnRunEnd() {
  // The last poll may be up to one interval old, so a record set in the final moments is picked up
  // before the base rule judges the run.
  Check();
  GameRunChallenge::OnRunEnd();
}

std::int32_t BeatHighScoreChallenge::CurrentScore() const {
  const StatisticsTrackerState* statistics = RunStatistics(runState());
  return statistics ? statistics->Score() : 0;
}

void BeatHighScoreChallenge::Check() {
  // The poll starts on hooking and not with a run, so it can also wake while another mode is
  // active.
  if (!IsTrackedRunMode()) return;
  const std::int32_t score = CurrentScore();
  if (score <= lastKnownHighScore_) return;
  SetCurrentValue(CurrentValue() + 1);
  // Raising the mark makes each further gain count once. From a best of 1000, polls of 900, 1200,
  // 1200 and 1500 add two in total.
  lastKnownHighScore_ = score;
}

// ---- statistics events ----

void StatisticsEventChallenge::UnhookListeners() {
  GameRunChallenge::UnhookListeners();
  Unsubscribe();
}

void StatisticsEventChallenge::OnRunStarted() { Subscribe(RunStatistics(runState())); }

void StatisticsEventChallenge::Subscribe(StatisticsTrackerState* statistics) {
  // Letting go first keeps the challenge on at most one statistics object.
  Unsubscribe();
  if (!statistics) return;
  Event(*statistics).AddListener(ZK::Callback<std::int32_t>{this, &StatisticsEventChallenge::OnEvent});
  subscribed_ = statistics;
}

// The run keeps the statistics of this and the previous run; older ones
// are gone and hold no listener any more.
void StatisticsEventChallenge::Unsubscribe() {
  const RunState* run = runState();
  // The stored pointer is compared with the two objects the run still holds before it is
  // dereferenced. If it matches neither, it is simply forgotten, because the object behind it may
  // be gone.
  if (subscribed_ && run && (subscribed_ == run->StatTracker() || subscribed_ == run->PreviousStatTracker())) {
    Event(*subscribed_).RemoveListener(ZK::Callback<std::int32_t>{this, &StatisticsEventChallenge::OnEvent});
  }
  subscribed_ = nullptr;
}

IntEvent& CollectBonusLetterChallenge::Event(StatisticsTrackerState& statistics) const {
  return statistics.OnBonusCurrencyChanged;
}

void CollectBonusLetterChallenge::OnEvent(std::int32_t) {
  if (!IsTrackedRunMode()) return;
  // The event's argument is ignored: one event is one step, however large the change was.
  SetCurrentStepValue(CurrentStepValue() + 1);
  TryComplete();
}

IntEvent& UseRevivesChallenge::Event(StatisticsTrackerState& statistics) const {
  return statistics.OnReviveAcomplished;
}

void UseRevivesChallenge::OnEvent(std::int32_t) {
  if (!IsTrackedRunMode()) return;
  SetCurrentValue(CurrentValue() + 1);
  // With a goal of 3, the third revive tries completion at once; a fourth still raises the value
  // but does not try again.
  if (CurrentValue() <= GoalValue()) TryComplete();
}

// The base rule may already have completed it; a second completion would
// be refused with an error.
void UseRevivesChallenge::OnRunEnd() {
  GameRunChallenge::OnRunEnd();
  if (IsActive()) TryComplete();
}

// ---- landings ----

bool SpecialRoadFilter::Accepts(const JumpData& jump) const {
  // Without the flag each jump passes, and the list of road types has no effect.
  return !onSpecialRoad || jump.DidLandOnSpecialRoad(specialRoadTypes);
}

void JumpScoreChallenge::HookListeners() {
  GameRunChallenge::HookListeners();
  if (RunState* run = runState()) {
    run->runStarted.AddListener({this, &JumpScoreChallenge::SubscribeScore});
    run->runFinished.AddListener({this, &JumpScoreChallenge::UnsubscribeScore});
  }
}

void JumpScoreChallenge::UnhookListeners() {
  GameRunChallenge::UnhookListeners();
  if (RunState* run = runState()) {
    run->runStarted.RemoveListener({this, &JumpScoreChallenge::SubscribeScore});
    run->runFinished.RemoveListener({this, &JumpScoreChallenge::UnsubscribeScore});
  }
  // Needed when unhooking happens in the middle of a run, since the run-finished listener that
  // would otherwise release the score manager has just been removed.
  UnsubscribeScore();
}

void JumpScoreChallenge::SubscribeScore() {
  UnsubscribeScore();
  flipride::ScoreManager* score = ScoreManager();
  if (!score) return;
  score->jumpScoreCompleted.AddListener(ZK::Callback<JumpScoreData>{this, &JumpScoreChallenge::OnJumpScore});
  listening_ = score;
  shouldTrackChallenge_ = true;
}

void JumpScoreChallenge::UnsubscribeScore() {
  // Uses the remembered manager, as the current one may be a different object.
  if (flipride::ScoreManager* score = listening_.Get()) {
    score->jumpScoreCompleted.RemoveListener(ZK::Callback<JumpScoreData>{this, &JumpScoreChallenge::OnJumpScore});
  }
  listening_ = nullptr;
}

void JumpScoreChallenge::OnJumpScore(JumpScoreData score) {
  // While scoring is off this listener stays attached, and the tracking flag is what makes it drop
  // the jump.
  if (!IsTrackedRunMode() || !shouldTrackChallenge_ || score.score <= 0) return;
  if (!SpecialRoadFilter{onSpecialRoad, specialRoadTypes}.Accepts(score.jumpData)) return;
  // Jumps of 300 and 400 normally add up to 700 steps. In one-jump mode with a step goal of 500
  // neither changes anything, while a jump of 650 sets the steps to 650 instead of adding to them.
  if (!scoreInOneJump) {
    SetCurrentStepValue(CurrentStepValue() + score.score);
  } else if (score.score >= StepGoal()) {
    SetCurrentStepValue(score.score);
  }
}

void LandingChallenge::GameRunChallengeHook() {
  if (RunState* run = runState()) {
    run->jumpCompleted.AddListener(ZK::Callback<JumpData>{this, &LandingChallenge::OnJumpCompleted});
  }
}

void LandingChallenge::GameRunChallengeUnhook() {
  if (RunState* run = runState()) {
    run->jumpCompleted.RemoveListener(ZK::Callback<JumpData>{this, &LandingChallenge::OnJumpCompleted});
  }
}

bool LandingChallenge::OnAcceptedRoad(const JumpData& jump) const {
  return SpecialRoadFilter{onSpecialRoad, specialRoadTypes}.Accepts(jump);
}

void LandingChallenge::OnJumpCompleted(JumpData jump) {
  // A jump without a full flip is dropped here, so even a perfect landing needs at least one flip
  // to count.
  if (!IsTrackedRunMode() || jump.TotalFlips() < 1 || !OnAcceptedRoad(jump)) return;
  CountJump(jump);
}

void LandFlipsChallenge::CountJump(const JumpData& jump) {
  // A minimum of exactly 1 counts flips; any other value counts jumps. A triple flip gives 3 steps
  // at minimum 1 but a single step at minimum 2.
  if (minimalFlips == 1) {
    SetCurrentStepValue(CurrentStepValue() + jump.TotalFlips());
  } else if (jump.TotalFlips() >= minimalFlips) {
    SetCurrentStepValue(CurrentStepValue() + 1);
  }
}

void PerfectLandChallenge::CountJump(const JumpData& jump) {
  if (jump.perfect) SetCurrentStepValue(CurrentStepValue() + 1);
}

void PlayRunsChallenge::OnRunEnd() {
  // Added before the base call so that the run just finished is part of the total being judged.
  SetCurrentStepValue(CurrentStepValue() + 1);
  GameRunChallenge::OnRunEnd();
}

// ---- polled run values ----

void RunValueChallenge::HookListeners() {
  GameRunChallenge::HookListeners();
  // Sets the baseline to what the run already holds: when hooked at a score of 800, only growth
  // beyond 800 counts.
  last_ = CollectedThisRun();
}

engine::Routine RunValueChallenge::UpdateChallenge() {
  while (true) {
    Check();
    co_await engine::WaitForSeconds{CHECK_INTERVAL};
  }
}

void RunValueChallenge::OnRunEnd() {
  // Collects the growth since the last poll before the base rule uses and clears the steps.
  Check();
  GameRunChallenge::OnRunEnd();
}

std::int32_t RunValueChallenge::CollectedThisRun() const {
  const StatisticsTrackerState* statistics = RunStatistics(runState());
  return statistics ? ValueOf(*statistics) : 0;
}

void RunValueChallenge::Check() {
  if (!IsTrackedRunMode()) return;
  const std::int32_t value = CollectedThisRun();
  // Only growth is added, yet the baseline follows the value down as well. Going from 500 to 800
  // adds 300; a new run reading 0 adds nothing, and reaching 50 then adds 50.
  if (value - last_ > 0) SetCurrentStepValue(CurrentStepValue() + (value - last_));
  last_ = value;
}

std::int32_t ScoreChallenge::ValueOf(const StatisticsTrackerState& statistics) const { return statistics.Score(); }

std::int32_t SoftCurrencyChallenge::ValueOf(const StatisticsTrackerState& statistics) const {
  return statistics.SoftCurrency();
}

// ---- upside down ----

void UpsideDownChallenge::GameRunChallengeHook() {
  if (RunState* run = runState()) {
    run->playerSpawned.AddListener(ZK::Callback<Player*>{this, &UpsideDownChallenge::OnPlayerSpawned});
  }
}

void UpsideDownChallenge::GameRunChallengeUnhook() {
  if (RunState* run = runState()) {
    run->playerSpawned.RemoveListener(ZK::Callback<Player*>{this, &UpsideDownChallenge::OnPlayerSpawned});
  }
}

// A respawn replaces the tracked bike, so Tick does not keep looking at the earlier one.
void UpsideDownChallenge::OnPlayerSpawned(Player* spawned) { player_ = spawned; }

void UpsideDownChallenge::OnRunStarted() {
  const PlayerState* players = runState() ? runState()->PlayerState() : nullptr;
  // Picks up a player that already exists when the run starts, for whom no further spawn event
  // need come.
  player_ = players ? players->GetPlayer() : nullptr;
}

engine::Routine UpsideDownChallenge::UpdateChallenge() {
  while (true) {
    co_await engine::NextFrame{};
    Tick(engine::Time::deltaTime());
  }
}

bool UpsideDownChallenge::IsUpsideDown(engine::Vector3 up, float flexibility) {
  const engine::Vector3 down(0.0f, -1.0f, 0.0f);
  const double lengths = static_cast<double>(up.magnitude()) * static_cast<double>(down.magnitude());
  double degrees = 0.0;
  if (lengths >= 1e-15) {
    // Rounding can push the quotient slightly past 1, where acos would return NaN.
    const double cosine = std::clamp(static_cast<double>(engine::Vector3::Dot(up, down)) / lengths, -1.0, 1.0);
    degrees = std::acos(cosine) * 57.29578;
  }
  // The limit itself is excluded: at a flexibility of 40, a bike 30 degrees from straight down
  // passes and one at exactly 40 does not. A zero-length vector keeps the angle at 0.
  return degrees < flexibility;
}

void UpsideDownChallenge::Tick(float deltaTime) {
  if (!IsTrackedRunMode()) return;
  Player* bike = player_.Get();
  if (!bike || bike->IsDead() || !bike->stuntChecker || !bike->stuntChecker->IsJumping() || !bike->CarVisuals()) {
    return;
  }
  const float flexibility = Settings() ? Settings()->upsideDownAngleFlexibility : 40.0f;
  Accumulate(IsUpsideDown(bike->CarVisuals()->transform()->up(), flexibility), deltaTime);
}

void UpsideDownChallenge::Accumulate(bool upsideDown, float deltaTime) {
  if (upsideDown) {
    // The first upside-down check after an upright one adds no time. Four checks of 0.5 s in a row
    // add 0, 0.5, 0.5 and 0.5.
    if (lastFrameUpside_) upsideTimer_ += deltaTime;
    if (upsideTimer_ >= 1.0f) {
      SetCurrentStepValue(CurrentStepValue() + 1);
      // Subtracting keeps the remainder: 0.9 s plus 0.2 s gives one step and leaves about 0.1 s
      // towards the next.
      upsideTimer_ -= 1.0f;
    }
    lastFrameUpside_ = true;
  } else {
    lastFrameUpside_ = false;
  }
}

}  // namespace flipride
