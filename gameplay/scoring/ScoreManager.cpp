/*
 * Turns ground distance and landed flips into points, or flips into seconds off the clock, driven
 * by run-state and road events plus a per-frame update. A run start takes the active settings from
 * the mode, and the flip and landing handlers do nothing while neither is set. A landing parks its
 * amount in an outstanding field and starts a delay routine; the two Settle methods pay that
 * amount out, whether the routine ends or another event forces it early. Points then pass through
 * AddScore, which applies the chunk limit and raises the score events.
 */
#include "gameplay/scoring/ScoreManager.h"

#include <algorithm>

#include "core/log/DevLog.h"
#include "engine/asset/TypeRegistry.h"
#include "engine/loop/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "gameplay/modes/BaseMode.h"
#include "gameplay/modes/IModeSettings.h"
#include "gameplay/modes/JumpBonusScore.h"
#include "gameplay/player/Player.h"
#include "gameplay/player/PlayerCollisionChecker.h"
#include "gameplay/run/GameManager.h"
#include "gameplay/run/RunState.h"
#include "gameplay/run/ports/ProgressionPorts.h"
#include "gameplay/run/ports/ScreensPorts.h"
#include "gameplay/track/RoadChunkManager.h"
#include "gameplay/track/TrovikChunk.h"

namespace flipride {

namespace {

IJumpScoreText* TextOn(engine::GameObject* object) {
  if (!object) return nullptr;
  for (int i = 0; i < object->componentCount(); ++i) {
    if (auto* text = dynamic_cast<IJumpScoreText*>(object->GetComponentAt(i))) return text;
  }
  return nullptr;
}

std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b) {
  // The sum is formed in 64 bits, so 2147483647 + 1 stays at 2147483647 instead of overflowing.
  const std::int64_t sum = static_cast<std::int64_t>(a) + b;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

void ScoreManager::RemapReferences(const engine::CloneContext& context) { engine::TypeRegistry::Remap(*this, context); }

// ---- start-up ----

void ScoreManager::Initialize() { Subscribe(); }

void ScoreManager::OnDestroy() { Unsubscribe(); }

void ScoreManager::Subscribe() {
  // A second call must not register the listeners twice, or each event would be handled twice.
  if (subscribed_) return;
  if (RunState* state = runState.Get()) {
    state->jumpCompleted.AddListener(ZK::Callback<JumpData>{this, &ScoreManager::HandleJumpCompleted});
    state->flipsChanged.AddListener(ZK::Callback<Flips>{this, &ScoreManager::HandleFlip});
    state->runRespawnPlayer.AddListener(ZK::Callback<engine::Vector3>{this, &ScoreManager::OnRunRespawn});
    state->runStarted.AddListener({this, &ScoreManager::HandleRunStart});
    state->playerDied.AddListener({this, &ScoreManager::HandleRunEnded});
  } else {
    ZK::DevLog::LogError(this, LOG_CATEGORY, "The ScoreManager has no RunState");
  }
  if (flipride::RoadChunkManager* road = RoadChunkManager()) {
    road->CurrentChunkChanged.AddListener(ZK::Callback<Chunk*>{this, &ScoreManager::OnCurrentChunkChangedEvent});
    // The road is remembered so that Unsubscribe reaches the same object, even if the game manager
    // no longer leads to it by then.
    subscribedRoad_ = road;
  }
  subscribed_ = true;
}

void ScoreManager::Unsubscribe() {
  if (!subscribed_) return;
  // These removals mirror the additions in Subscribe; a listener added there needs its counterpart
  // here.
  if (RunState* state = runState.Get()) {
    state->jumpCompleted.RemoveListener(ZK::Callback<JumpData>{this, &ScoreManager::HandleJumpCompleted});
    state->flipsChanged.RemoveListener(ZK::Callback<Flips>{this, &ScoreManager::HandleFlip});
    state->runRespawnPlayer.RemoveListener(ZK::Callback<engine::Vector3>{this, &ScoreManager::OnRunRespawn});
    state->runStarted.RemoveListener({this, &ScoreManager::HandleRunStart});
    state->playerDied.RemoveListener({this, &ScoreManager::HandleRunEnded});
  }
  if (flipride::RoadChunkManager* road = subscribedRoad_.Get()) {
    road->CurrentChunkChanged.RemoveListener(ZK::Callback<Chunk*>{this, &ScoreManager::OnCurrentChunkChangedEvent});
  }
  subscribedRoad_ = nullptr;
  subscribed_ = false;
}

// ---- directory ----

void ScoreManager::SetPlayer(flipride::Player* player) { player_ = player; }

flipride::Player* ScoreManager::Player() const { return player_.Get(); }

flipride::RoadChunkManager* ScoreManager::RoadChunkManager() const {
  GameManager* manager = GameManager::Instance();
  return manager ? manager->RoadChunkManager() : nullptr;
}

IScoreHud* ScoreManager::Hud() const {
  GameManager* manager = GameManager::Instance();
  // Null without a game manager, and also when its HUD does not implement IScoreHud.
  return manager ? dynamic_cast<IScoreHud*>(manager->Hud()) : nullptr;
}

IJumpScoreText* ScoreManager::JumpScoreTextInstance() const {
  return dynamic_cast<IJumpScoreText*>(jumpScoreTextInstance_.Get());
}

bool ScoreManager::IsBonusRun() const {
  const RunState* state = runState.Get();
  return state && state->RunStartState() && state->RunStartState()->RunMode() == RunMode::Bonus;
}

// ---- run start and end ----

void ScoreManager::HandleRunStart() {
  // Without a mode or settings both pointers end up null, which switches off the scoring and time
  // paths.
  const std::shared_ptr<BaseMode> mode = runState ? runState->Mode() : nullptr;
  const IModeSettings* settings = mode != nullptr ? mode->Settings() : nullptr;
  SettingScore = settings ? settings->GetJumpBonusScore() : nullptr;
  // The first distance point is due after a full stretch: with 5 per point, at 5, 10, 15 and so
  // on.
  if (SettingScore) nextScoreDistance_ = SettingScore->distancePerPoint;
  SettingTimeReduction = settings ? settings->GetJumpBonusTimeReduction() : nullptr;
}

void ScoreManager::HandleRunEnded() {
  if (IJumpScoreText* text = JumpScoreTextInstance()) text->HandleJumpFailed();
  // Waiting seconds of a timed level are not settled here: their routine
  // runs on.
  if (SettingScore) SettleOutstandingScore();
  // With the count at 0, a landing reported after the death is ignored by HandleJumpCompleted.
  currentFlipCount_ = 0;
}

void ScoreManager::OnRunRespawn(engine::Vector3) {
  // Clears only what was earned; the chunk's limit stays, so the same chunk can pay up to it again
  // after a revive.
  if (SettingScore && SettingScore->resetChunkScoreLimitOnRevive) currentScoreThisChunk_ = 0;
}

// Any chunk but a TrovikChunk, and a limit of 0, gives no points.
void ScoreManager::OnCurrentChunkChangedEvent(Chunk* chunk) {
  // Before the first chunk event the limit is the largest 32-bit integer, so points earned until
  // then are not held back.
  currentScoreThisChunk_ = 0;
  maxScoreThisChunk_ = 0;
  if (const auto* trovik = dynamic_cast<const TrovikChunk*>(chunk))
    maxScoreThisChunk_ = trovik->MaxAchievableChunkScore();
}

// ---- every frame ----

void ScoreManager::Update() {
  flipride::Player* bike = player_.Get();
  // Without a bike the whole update is skipped, including the limit check and `onTimeChanged`.
  if (!bike) return;
  AddGroundDistance(*bike);
  if (SettingScore) {
    // At most one distance point per frame: a backlog is paid one a frame.
    const float perPoint = SettingScore->distancePerPoint;
    // A distance of 0 or less would never move the threshold ahead and would pay a point every
    // frame.
    if (perPoint > 0.0f && distanceTraveledOnGround_ >= nextScoreDistance_) {
      AddScore(1);
      // Advancing the threshold, not restarting from the current distance, keeps the remainder: a
      // point paid at 5.3 leaves the next one due at 10. It advances even when the chunk limit
      // swallows the point, so that distance is not paid later.
      nextScoreDistance_ += perPoint;
    }
    // Runs after the distance point, so a limit reached by that point is reported in the same
    // frame.
    CheckChunkLimit();
  }
  if (SettingTimeReduction) onTimeChanged.Invoke();
}

// Counted whatever the run's state, for the run statistics.
void ScoreManager::AddGroundDistance(flipride::Player& bike) {
  const PlayerCollisionChecker* collision = bike.CollisionChecker();
  const engine::Rigidbody2D* body = bike.Rigidbody();
  if (!collision || !body || !collision->IsPartiallyGrounded()) return;
  // Speed times frame time, whatever the direction: 20 units per second over 0.02 s adds 0.4, also
  // when rolling backwards.
  const float d = body->velocity().magnitude() * engine::Time::deltaTime();
  distanceTraveledOnGround_ += d;
  if (StatisticsTrackerState* stats = runState ? runState->StatTracker() : nullptr) stats->AddDistanceOnRoad(d);
}

// The limit is tested before the addition, so the last addition in a chunk
// may pass it.
void ScoreManager::AddScore(std::int32_t points) {
  // With a limit of 10 and 9 already earned, 5 points are added in full and give 14; the next
  // addition becomes 0. Both events are still raised for a swallowed addition.
  if (currentScoreThisChunk_ >= maxScoreThisChunk_) points = 0;
  currentScoreThisChunk_ = SaturatingAdd(currentScoreThisChunk_, points);
  StatisticsTrackerState* stats = runState ? runState->StatTracker() : nullptr;
  // Without a statistics tracker the listeners receive a total of 0.
  const std::int32_t total = stats ? stats->AddScore(points) : 0;
  scoreAdded.Raise(points);
  scoreChanged.Raise(total);
}

void ScoreManager::CheckChunkLimit() {
  const bool reached = ReachedMaxScoreThisChunk();
  // Events go out only when the state flips. Moving from a full chunk into one without points
  // raises nothing, as the limit counts as reached in both.
  if (reached == lastReachedMaxScoreThisChunk_) return;
  lastReachedMaxScoreThisChunk_ = reached;
  maxChunkScoreReached.Raise(reached);
  if (reached) {
    onScoreDisable.Raise();
  } else {
    onScoreEnable.Raise();
  }
  if (IJumpScoreText* text = JumpScoreTextInstance()) {
    // Needs `SettingScore`, which Update has checked before calling.
    text->UpdateScore(currentFlipCount_, JumpPoints(SettingScore->perFlip, currentFlipCount_, 1), false, reached);
  }
}

// ---- flips and landings ----

void ScoreManager::HandleFlip(Flips flips) {
  const RunState* state = runState.Get();
  const std::shared_ptr<BaseMode> mode = state ? state->Mode() : nullptr;
  if (!TracksAnything() || mode == nullptr) return;
  if (state->RunEndState() && state->RunEndState()->IsDefeated()) return;
  // Flips are ignored in level event modes that are not timed.
  if (const auto* event = dynamic_cast<const ILevelEventMode*>(mode.get()); event && !event->IsTimed()) return;
  const std::int32_t count = flips.forwardFlips + flips.backwardFlips;
  // The text is created when the count becomes 1; further flips of the same jump update that text.
  if (count != currentFlipCount_ && count == 1) CreateJumpScoreText();
  // Must be stored before ShowFlipValue, which computes the points from this field.
  currentFlipCount_ = count;
  if (IJumpScoreText* text = JumpScoreTextInstance()) ShowFlipValue(*text, count);
}

void ScoreManager::ShowFlipValue(IJumpScoreText& text, std::int32_t count) {
  // Score takes precedence on the text when both settings are present.
  if (SettingScore) {
    const std::int32_t value = JumpPoints(SettingScore->perFlip, currentFlipCount_, 1);
    if (IsBonusRun()) {
      text.UpdateCurrency(count, value, false);
    } else {
      text.UpdateScore(count, value, false, ReachedMaxScoreThisChunk());
    }
  } else if (SettingTimeReduction) {
    // At 0.5 seconds per flip, three flips show 1.5.
    text.UpdateTimeReduction(count, SettingTimeReduction->perFlip * static_cast<float>(count), false);
  }
}

void ScoreManager::CreateJumpScoreText() {
  const engine::GameObject* textTemplate = jumpScoreTextTemplate.Get();
  if (!textTemplate) return;
  IScoreHud* hud = Hud();
  engine::GameObject* object = hud && hud->JumpScoreTextOrigin()
                                   ? engine::Instantiate(*textTemplate, hud->JumpScoreTextOrigin())
                                   : engine::Instantiate(*textTemplate);
  IJumpScoreText* text = TextOn(object);
  // The reference holds components, so the interface pointer is cast across to one; if the copy
  // has no such text, the reference becomes null.
  jumpScoreTextInstance_ = dynamic_cast<engine::Component*>(text);
  if (!text) return;
  const bool timedLevel =
      runState && runState->RunStartState() && runState->RunStartState()->RunMode() == RunMode::TimedLevel;
  engine::Transform* end = nullptr;
  if (hud) end = timedLevel ? hud->JumpScoreLevelTextEnd() : hud->JumpScoreEndlessTextEnd();
  flipride::Player* bike = player_.Get();
  text->Initialize(bike ? bike->transform() : nullptr, end, hud ? hud->ScoreDisplay() : nullptr);
}

// A jump without a reported flip scores nothing here.
void ScoreManager::HandleJumpCompleted(JumpData data) {
  if (!TracksAnything() || !JumpScoreTextInstance() || currentFlipCount_ == 0) return;
  if (SettingScore) ScoreLanding(data);
  if (SettingTimeReduction) ReduceTimeForLanding(data);
  // Cleared only after both landing methods, which read it.
  currentFlipCount_ = 0;
  if (IJumpScoreText* text = JumpScoreTextInstance()) text->HandleJumpComplete();
}

void ScoreManager::ScoreLanding(const JumpData& data) {
  const std::int32_t points = data.CalculateJumpScore(*SettingScore);
  // Only a perfect landing rewrites the text here; otherwise it keeps the value shown during the
  // jump.
  if (data.perfect) {
    if (IJumpScoreText* text = JumpScoreTextInstance()) {
      if (IsBonusRun()) {
        text->UpdateCurrency(currentFlipCount_, points, true);
      } else {
        text->UpdateScore(currentFlipCount_, points, true, ReachedMaxScoreThisChunk());
      }
    }
  }
  // Pays the previous landing first, because the new routine overwrites both the outstanding
  // points and the handle.
  SettleOutstandingScore();
  jumpScoreAddRoutine_ = StartRoutine(ApplyJumpScore(points, jumpScoreAddDelay));
  // Raised at the landing, without waiting for the delay to pass.
  jumpScoreCompleted.Raise(JumpScoreData(data, points));
}

void ScoreManager::ReduceTimeForLanding(const JumpData& data) {
  float seconds = SettingTimeReduction->perFlip * static_cast<float>(currentFlipCount_);
  if (data.perfect) {
    // At 0.5 seconds per flip, two flips give 1 second; a perfect multiplier of 3 makes it 3.
    seconds *= static_cast<float>(SettingTimeReduction->perfectMultiplier);
    if (IJumpScoreText* text = JumpScoreTextInstance()) text->UpdateTimeReduction(currentFlipCount_, seconds, true);
  }
  SettleOutstandingTimeReduction();
  jumpTimeReductionRoutine_ = StartRoutine(ApplyTimeReduction(seconds, jumpScoreAddDelay));
}

// ---- delayed application ----

engine::Routine ScoreManager::ApplyJumpScore(std::int32_t points, float delay) {
  // Kept in a field, not just in the routine, so that a new landing or a death can pay the points
  // early.
  outstandingJumpScore_ = points;
  // Scaled time: a paused game holds the points.
  for (float elapsed = 0.0f; elapsed < delay;) {
    // Time is added before the wait: a delay of 0.55 at 0.1 s per frame waits six frames, and a
    // delay of 0 waits none.
    elapsed += engine::Time::deltaTime();
    co_await engine::NextFrame{};
  }
  // This routine ends here; settling must not stop it from inside.
  jumpScoreAddRoutine_.Reset();
  SettleOutstandingScore();
}

engine::Routine ScoreManager::ApplyTimeReduction(float seconds, float delay) {
  outstandingTimeReduction_ = seconds;
  for (float elapsed = 0.0f; elapsed < delay;) {
    elapsed += engine::Time::deltaTime();
    co_await engine::NextFrame{};
  }
  // Dropping the handle first keeps the settling below from stopping the routine it is called
  // from.
  jumpTimeReductionRoutine_.Reset();
  SettleOutstandingTimeReduction();
}

void ScoreManager::SettleOutstandingScore() {
  if (!SettingScore || outstandingJumpScore_ <= 0) return;
  // A routine left running would later settle the points of the next landing before their own
  // delay was over.
  if (jumpScoreAddRoutine_.IsRunning()) StopRoutine(jumpScoreAddRoutine_);
  jumpScoreAddRoutine_.Reset();
  const std::int32_t points = outstandingJumpScore_;
  // Emptied before AddScore raises its events, so a listener that leads back here cannot pay the
  // points twice.
  outstandingJumpScore_ = 0;
  AddScore(points);
}

std::string ScoreManager::SubtractionMessage(float seconds) {
  return ZK::DevLog::FormatSafely("Subtracting {0} time", seconds);
}

void ScoreManager::SettleOutstandingTimeReduction() {
  // Written as a negated comparison, the test also turns away NaN.
  if (!SettingTimeReduction || !(outstandingTimeReduction_ > 0.0f)) return;
  if (jumpTimeReductionRoutine_.IsRunning()) StopRoutine(jumpTimeReductionRoutine_);
  jumpTimeReductionRoutine_.Reset();
  const float seconds = outstandingTimeReduction_;
  outstandingTimeReduction_ = 0.0f;
  ZK::DevLog::Log(LOG_CATEGORY, SubtractionMessage(seconds));
  // Without a timer nothing is subtracted, but the amount is still used up and the callback still
  // runs.
  if (RunTimer* timer = runState ? runState->RunTimer() : nullptr) timer->SubtractTime(seconds);
  onTimeReduction.Invoke();
}

}  // namespace flipride
