#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "core/events/CallbackList.h"
#include "core/events/EventAction.h"
#include "engine/asset/Fields.h"
#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "gameplay/boot/OrderedBehaviour.h"
#include "gameplay/player/Flips.h"
#include "gameplay/player/JumpData.h"
#include "gameplay/scoring/JumpScoreData.h"

namespace flipride {

class Chunk;
class IJumpScoreText;
class IScoreHud;
class JumpBonusScore;
class JumpBonusTimeReduction;
class Player;
class RoadChunkManager;
class RunState;

// Turns riding into points while a run is on: one point per
// `distancePerPoint` driven with a wheel on the road, flip points when a
// jump lands (multiplied on a perfect landing), at most the current chunk's
// limit per chunk, and in timed levels seconds off the level's clock instead
// of points. A jump's points or seconds are applied `jumpScoreAddDelay`
// seconds of scaled time after its landing (a pause holds them); a new
// landing or a death applies the waiting points at once.
//
// Started by the game scene's initializer after the game manager, whose
// road chunk manager and HUD it reads; the game scene is loaded afresh for
// every run, so nothing is reset between runs.
class ScoreManager : public OrderedBehaviour {
 public:
  static constexpr const char* LOG_CATEGORY = "Score Tracker";

  ZK::EventActionOf<JumpScoreData> jumpScoreCompleted;
  ZK::EventActionOf<bool> maxChunkScoreReached;
  // The run's total score after an addition.
  ZK::EventActionOf<std::int32_t> scoreChanged;
  // The points of an addition; 0 when the chunk's limit swallowed them.
  ZK::EventActionOf<std::int32_t> scoreAdded;
  // Every frame while a time reduction is active.
  ZK::CallbackList<> onTimeChanged;
  // After seconds were taken off the level's clock.
  ZK::CallbackList<> onTimeReduction;
  ZK::EventAction onScoreDisable;
  ZK::EventAction onScoreEnable;

  engine::Ref<flipride::RunState> runState;
  // Template of the floating jump-score text (a component implementing
  // IJumpScoreText on it); without one no jump scores.
  engine::Ref<engine::GameObject> jumpScoreTextTemplate;
  float jumpScoreAddDelay = 0.55f;

  template <class V>
  void Fields(V& v) {
    v("runState", runState);
    v("jumpScoreTextTemplate", jumpScoreTextTemplate);
    v("jumpScoreAddDelay", jumpScoreAddDelay, engine::FieldFlags::NonNegative);
  }

  void Initialize() override;
  void OnDestroy() override;
  void Update() override;
  void RemapReferences(const engine::CloneContext& context) override;

  // The bike of the run; null between a despawn and the next spawn.
  void SetPlayer(flipride::Player* player);
  flipride::Player* Player() const;

  // ---- listeners ----
  void HandleRunStart();
  void HandleFlip(Flips flips);
  void HandleJumpCompleted(JumpData data);
  void HandleRunEnded();
  void OnRunRespawn(engine::Vector3 position);
  void OnCurrentChunkChangedEvent(Chunk* chunk);

  bool TracksAnything() const { return TracksScore() || TracksTime(); }
  bool TracksScore() const { return SettingScore != nullptr; }
  bool TracksTime() const { return SettingTimeReduction != nullptr; }
  bool ReachedMaxScoreThisChunk() const { return currentScoreThisChunk_ >= maxScoreThisChunk_; }
  std::int32_t CurrentScoreThisChunk() const { return currentScoreThisChunk_; }
  std::int32_t MaxScoreThisChunk() const { return maxScoreThisChunk_; }
  float DistanceTraveledOnGround() const { return distanceTraveledOnGround_; }
  std::int32_t OutstandingJumpScore() const { return outstandingJumpScore_; }
  float OutstandingTimeReduction() const { return outstandingTimeReduction_; }
  std::int32_t CurrentFlipCount() const { return currentFlipCount_; }
  // The live jump-score text; null once it is gone.
  IJumpScoreText* JumpScoreTextInstance() const;
  flipride::RoadChunkManager* RoadChunkManager() const;
  IScoreHud* Hud() const;

  // The log line of a time subtraction.
  static std::string SubtractionMessage(float seconds);

  // Taken from the mode when a run starts; owned by the mode's settings.
  const JumpBonusScore* SettingScore = nullptr;
  const JumpBonusTimeReduction* SettingTimeReduction = nullptr;

 private:
  void AddScore(std::int32_t points);
  void CheckChunkLimit();
  void AddGroundDistance(flipride::Player& bike);
  void CreateJumpScoreText();
  void ShowFlipValue(IJumpScoreText& text, std::int32_t count);
  void ScoreLanding(const JumpData& data);
  void ReduceTimeForLanding(const JumpData& data);
  void SettleOutstandingScore();
  void SettleOutstandingTimeReduction();
  bool IsBonusRun() const;
  engine::Routine ApplyJumpScore(std::int32_t points, float delay);
  engine::Routine ApplyTimeReduction(float seconds, float delay);
  void Subscribe();
  void Unsubscribe();

  engine::Ref<flipride::Player> player_;
  bool lastReachedMaxScoreThisChunk_ = false;
  std::int32_t currentScoreThisChunk_ = 0;
  std::int32_t maxScoreThisChunk_ = std::numeric_limits<std::int32_t>::max();
  float distanceTraveledOnGround_ = 0.0f;
  float nextScoreDistance_ = 0.0f;
  engine::RoutineHandle jumpScoreAddRoutine_;
  engine::RoutineHandle jumpTimeReductionRoutine_;
  std::int32_t outstandingJumpScore_ = 0;
  std::int32_t currentFlipCount_ = 0;
  float outstandingTimeReduction_ = 0.0f;
  engine::Ref<engine::Component> jumpScoreTextInstance_;
  bool subscribed_ = false;
  engine::Ref<flipride::RoadChunkManager> subscribedRoad_;
};

}  // namespace flipride
