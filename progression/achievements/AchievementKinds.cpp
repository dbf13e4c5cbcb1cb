/*
 * Measures progress in endless runs, either by reading one figure from the run's statistics at the
 * end or by listening to landings, scores, shattered glass, cannon launches and upside-down
 * changes while the run lasts. The listening kinds attach in OnEndlessRunStarted and reset the
 * run's progress there; their handlers then feed UpdateRunProgress. In every kind
 * OnEndlessRunEnded finishes by handing RunProgress to UpdateProgress. Where the event belongs to
 * a player, a checker or the score manager, a reference to that object is kept, so that the end
 * detaches from the one the start attached to.
 */
#include "progression/achievements/AchievementKinds.h"

#include <algorithm>
#include <cmath>

#include "engine/loop/Time.h"
#include "gameplay/player/Player.h"
#include "gameplay/player/PlayerCollisionChecker.h"
#include "gameplay/player/PlayerState.h"
#include "gameplay/player/PlayerStuntChecker.h"
#include "gameplay/run/GameManager.h"
#include "gameplay/run/RunState.h"
#include "gameplay/scoring/JumpScoreData.h"
#include "gameplay/scoring/ScoreManager.h"

namespace flipride {

namespace {

// Negative figures count as 0; a plain cast would turn -1 into 4294967295.
std::uint32_t NonNegative(std::int32_t value) { return value > 0 ? static_cast<std::uint32_t>(value) : 0u; }

// Null when there is no run, no player state or no player, so callers test one pointer instead of
// three.
Player* RunPlayer(const RunState* run) {
  const PlayerState* players = run ? run->PlayerState() : nullptr;
  return players ? players->GetPlayer() : nullptr;
}

bool UnderGravityField(const RunState* run) {
  const PlayerState* players = run ? run->PlayerState() : nullptr;
  return players && players->IsPlayerAffectedByGravity();
}

}  // namespace

// ---- statistics at run end ----

void EndlessStatisticAchievement::OnEndlessRunEnded() {
  const StatisticsTrackerState* statistics = runState() ? runState()->StatTracker() : nullptr;
  // Reset here and not at the start, because this kind does nothing during the run. Without a
  // statistics tracker the progress stays reset and is still handed on.
  ResetRunProgress();
  if (statistics) UpdateRunProgress(ValueOf(*statistics));
  UpdateProgress(RunProgress());
}

std::uint32_t EndlessCollectBonusLetterAchievement::ValueOf(const StatisticsTrackerState& s) const {
  return NonNegative(s.BonusLetterCurrency());
}
std::uint32_t EndlessLandFlipsAchievements::ValueOf(const StatisticsTrackerState& s) const {
  return NonNegative(s.TotalFlips());
}
std::uint32_t EndlessPerfectLandAchievement::ValueOf(const StatisticsTrackerState& s) const {
  return NonNegative(s.PerfectLandings());
}
std::uint32_t EndlessScoreAchievement::ValueOf(const StatisticsTrackerState& s) const { return NonNegative(s.Score()); }
std::uint32_t EndlessSoftCurrencyAchievement::ValueOf(const StatisticsTrackerState& s) const {
  return NonNegative(s.SoftCurrency());
}
// Ignores the figures: each ended run that has a statistics tracker is worth 1.
std::uint32_t EndlessPlayRunsAchievement::ValueOf(const StatisticsTrackerState&) const { return 1; }

// ---- landings ----

void EndlessLandingAchievement::OnEndlessRunStarted() {
  if (RunState* run = runState()) {
    // The listener is identified by the object and the method, so the removal at the run's end has
    // to name the same pair.
    run->jumpCompleted.AddListener(ZK::Callback<JumpData>{this, &EndlessLandingAchievement::OnJumpCompleted});
  }
  ResetRunProgress();
}

void EndlessLandingAchievement::OnEndlessRunEnded() {
  if (RunState* run = runState()) {
    run->jumpCompleted.RemoveListener(ZK::Callback<JumpData>{this, &EndlessLandingAchievement::OnJumpCompleted});
  }
  UpdateProgress(RunProgress());
}

// With the flag off each landing passes; with it on only those marked perfect do.
bool EndlessLandingAchievement::MeetsPerfectRule(const JumpData& jump) const { return !perfectLanding || jump.perfect; }

void EndlessLandingAchievement::OnJumpCompleted(JumpData jump) {
  if (MeetsPerfectRule(jump)) UpdateRunProgress(Count(jump));
}

std::uint32_t EndlessLandFlipOnGravityFieldAchievement::Count(const JumpData& jump) const {
  // The field is looked up on the run's player state when the jump completes, not taken from the
  // jump. Three flips give 3 under a field and 0 outside one.
  return jump.TotalFlips() >= 1 && UnderGravityField(runState()) ? NonNegative(jump.TotalFlips()) : 0u;
}

std::uint32_t EndlessLandOnGravityFieldAchievement::Count(const JumpData&) const {
  return UnderGravityField(runState()) ? 1u : 0u;
}

std::uint32_t EndlessLandFlipsOnSpecialRoadAchievement::Count(const JumpData& jump) const {
  // The check takes a list of types, so the single configured type is wrapped in an array of one.
  const RoadPieceType types[] = {type};
  return jump.DidLandOnSpecialRoad(types) ? NonNegative(jump.TotalFlips()) : 0u;
}

std::uint32_t EndlessLandOnSpecialRoadAchievement::Count(const JumpData& jump) const {
  const RoadPieceType types[] = {type};
  return jump.DidLandOnSpecialRoad(types) ? 1u : 0u;
}

// ---- jump scores and glass ----

void EndlessJumpScoreAchievement::OnEndlessRunStarted() {
  const GameManager* game = GameManager::Instance();
  if (ScoreManager* score = game ? game->scoreManager.Get() : nullptr) {
    score->jumpScoreCompleted.AddListener(ZK::Callback<JumpScoreData>{this, &EndlessJumpScoreAchievement::OnJumpScore});
    // Remembered so that the end removes the listener from this manager, even if GameManager has
    // another one by then.
    listening_ = score;
  }
  ResetRunProgress();
}

void EndlessJumpScoreAchievement::OnEndlessRunEnded() {
  if (ScoreManager* score = listening_.Get()) {
    score->jumpScoreCompleted.RemoveListener(
        ZK::Callback<JumpScoreData>{this, &EndlessJumpScoreAchievement::OnJumpScore});
  }
  listening_ = nullptr;
  UpdateProgress(RunProgress());
}

// A jump with a negative score is passed on as 0.
void EndlessJumpScoreAchievement::OnJumpScore(JumpScoreData score) { UpdateRunProgress(NonNegative(score.score)); }

void EndlessShatterGlassAchievement::OnEndlessRunStarted() {
  Player* bike = RunPlayer(runState());
  if (PlayerCollisionChecker* collisions = bike ? bike->collisionChecker.Get() : nullptr) {
    collisions->OnGlassShattered.AddListener({this, &EndlessShatterGlassAchievement::OnGlassShattered});
    listening_ = collisions;
  }
  ResetRunProgress();
}

void EndlessShatterGlassAchievement::OnEndlessRunEnded() {
  // The reference is held as a plain component, so it is cast back here. An empty reference gives
  // null and the removal is skipped.
  if (auto* collisions = dynamic_cast<PlayerCollisionChecker*>(listening_.Get())) {
    collisions->OnGlassShattered.RemoveListener({this, &EndlessShatterGlassAchievement::OnGlassShattered});
  }
  listening_ = nullptr;
  UpdateProgress(RunProgress());
}

// ---- cannon landings ----

void EndlessCannonLandingAchievement::OnEndlessRunStarted() {
  // Drops a connection left from an earlier start; otherwise its number would be overwritten below
  // and it could no longer be disconnected.
  Disconnect();
  if (Player* bike = RunPlayer(runState())) {
    connection_ = bike->OnLaunchedByCannon.Connect([this] { OnLaunched(); });
    launchedBy_ = bike;
  }
  ResetRunProgress();
}

void EndlessCannonLandingAchievement::Disconnect() {
  // The number belongs to this player's event, so it is used before both fields are cleared.
  if (Player* bike = launchedBy_.Get()) bike->OnLaunchedByCannon.Disconnect(connection_);
  launchedBy_ = nullptr;
  connection_ = 0;
}

void EndlessCannonLandingAchievement::OnEndlessRunEnded() {
  Disconnect();
  subscribed_ = false;
  UpdateProgress(RunProgress());
}

void EndlessCannonLandingAchievement::OnLaunched() {
  // A second launch before the landing adds no second listener, so that landing is counted once.
  if (subscribed_) return;
  subscribed_ = true;
  if (RunState* run = runState()) {
    run->jumpCompleted.AddListener(ZK::Callback<JumpData>{this, &EndlessCannonLandingAchievement::OnLanded});
  }
}

void EndlessCannonLandingAchievement::OnLanded(JumpData jump) {
  // The listener removes itself on the first landing, so later jumps do not count until the next
  // launch.
  if (RunState* run = runState()) {
    run->jumpCompleted.RemoveListener(ZK::Callback<JumpData>{this, &EndlessCannonLandingAchievement::OnLanded});
  }
  subscribed_ = false;
  // The launch is already used up at this point, even if the landing fails the perfect rule.
  if (!perfectLanding || jump.perfect) UpdateRunProgress(Count(jump));
}

std::uint32_t EndlessLandFlipsAfterCannonShot::Count(const JumpData& jump) const {
  return NonNegative(jump.TotalFlips());
}

// ---- upside down ----

void EndlessUpsideDownAchievement::OnEndlessRunStarted() {
  // Leaves the earlier checker first, so that one upside-down change is not reported twice.
  Disconnect();
  Player* bike = RunPlayer(runState());
  if (PlayerStuntChecker* stunts = bike ? bike->stuntChecker.Get() : nullptr) {
    connection_ = stunts->OnUpsideDownStateChanged.Connect([this](bool upsideDown) { TryStartCounting(upsideDown); });
    listening_ = stunts;
  }
  ResetRunProgress();
}

void EndlessUpsideDownAchievement::Disconnect() {
  if (auto* stunts = dynamic_cast<PlayerStuntChecker*>(listening_.Get())) {
    stunts->OnUpsideDownStateChanged.Disconnect(connection_);
  }
  listening_ = nullptr;
  connection_ = 0;
}

void EndlessUpsideDownAchievement::OnEndlessRunEnded() {
  // Has to come before progress_ is zeroed. A sum of 12.8 seconds gives 12, and the max keeps a
  // negative value out of the unsigned cast.
  UpdateRunProgress(static_cast<std::uint32_t>(std::floor(std::max(progress_, 0.0f))));
  Disconnect();
  progress_ = 0.0f;
  routine_.Stop();
  UpdateProgress(RunProgress());
}

// The two remaining cases, running while upside down and stopped while upright, change nothing, so
// a repeated report does not start a second count.
void EndlessUpsideDownAchievement::TryStartCounting(bool upsideDown) {
  if (routine_.IsRunning() && !upsideDown) {
    routine_.Stop();
  } else if (!routine_.IsRunning() && upsideDown) {
    routine_.Start(Count());
  }
}

engine::Routine EndlessUpsideDownAchievement::Count() {
  while (true) {
    // Waits before adding, so the frame in which the count starts is not included: three further
    // frames of 0.02 seconds add 0.06.
    co_await engine::NextFrame{};
    const Player* bike = RunPlayer(runState());
    // A missing or dead player ends the count, but the seconds gathered so far stay in progress_
    // until the run ends.
    if (!bike || bike->IsDead()) co_return;
    AddTime(engine::Time::deltaTime());
  }
}

}  // namespace flipride
