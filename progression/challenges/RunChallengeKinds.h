#pragma once

#include <cstdint>
#include <vector>

#include "core/events/EventAction.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "gameplay/run/StatisticsTrackerState.h"
#include "gameplay/track/RoadPieceType.h"
#include "progression/challenges/GameChallenge.h"

namespace flipride {

class Player;
class StatisticsTrackerState;
struct JumpData;
struct JumpScoreData;

// Beating the current world's endless best score: each check that finds
// the run's score above the last known best adds one.
class BeatHighScoreChallenge : public GameRunChallenge {
 public:
  static constexpr float CHECK_INTERVAL = 0.25f;

  template <class V>
  void Fields(V& v) {
    GameRunChallenge::Fields(v);
  }

  bool CanTriggerRevive() const override { return true; }
  engine::Routine UpdateChallenge() override;
  void OnRunStarted() override;
  void OnRunEnd() override;
  std::int32_t CurrentScore() const;
  void Check();

 private:
  std::int32_t lastKnownHighScore_ = 0;
};

// A run statistics event counted per run: the kinds below subscribe to the
// run's fresh statistics at each run start and let go when unhooked.
class StatisticsEventChallenge : public GameRunChallenge {
 public:
  template <class V>
  void Fields(V& v) {
    GameRunChallenge::Fields(v);
  }

  void UnhookListeners() override;
  void OnRunStarted() override;

 protected:
  virtual IntEvent& Event(StatisticsTrackerState& statistics) const = 0;
  virtual void OnEvent(std::int32_t value) = 0;

 private:
  void Subscribe(StatisticsTrackerState* statistics);
  void Unsubscribe();
  StatisticsTrackerState* subscribed_ = nullptr;
};

class CollectBonusLetterChallenge : public StatisticsEventChallenge {
 public:
  template <class V>
  void Fields(V& v) {
    StatisticsEventChallenge::Fields(v);
  }
  bool CanTriggerRevive() const override { return true; }

 protected:
  IntEvent& Event(StatisticsTrackerState& statistics) const override;
  void OnEvent(std::int32_t value) override;
};

class UseRevivesChallenge : public StatisticsEventChallenge {
 public:
  template <class V>
  void Fields(V& v) {
    StatisticsEventChallenge::Fields(v);
  }
  bool CanTriggerRevive() const override { return false; }
  void OnRunEnd() override;

 protected:
  IntEvent& Event(StatisticsTrackerState& statistics) const override;
  void OnEvent(std::int32_t value) override;
};

// The road-piece filter of the landing kinds.
struct SpecialRoadFilter {
  bool onSpecialRoad = false;
  std::vector<RoadPieceType> specialRoadTypes;
  bool Accepts(const JumpData& jump) const;
};

class JumpScoreChallenge : public GameRunChallenge {
 public:
  bool onSpecialRoad = false;
  std::vector<RoadPieceType> specialRoadTypes;
  bool scoreInOneJump = false;

  template <class V>
  void Fields(V& v) {
    GameRunChallenge::Fields(v);
    v("onSpecialRoad", onSpecialRoad);
    v("specialRoadTypes", specialRoadTypes);
    v("scoreInOneJump", scoreInOneJump);
  }

  bool CanTriggerRevive() const override { return true; }
  void HookListeners() override;
  void UnhookListeners() override;
  void GameRunChallengeHook() override { shouldTrackChallenge_ = true; }
  void GameRunChallengeUnhook() override { shouldTrackChallenge_ = false; }
  void OnJumpScore(JumpScoreData score);

 private:
  void SubscribeScore();
  void UnsubscribeScore();
  bool shouldTrackChallenge_ = false;
  engine::Ref<flipride::ScoreManager> listening_;
};

// A kind that counts landed jumps between hook and unhook.
class LandingChallenge : public GameRunChallenge {
 public:
  bool onSpecialRoad = false;
  std::vector<RoadPieceType> specialRoadTypes;

  template <class V>
  void Fields(V& v) {
    GameRunChallenge::Fields(v);
    v("onSpecialRoad", onSpecialRoad);
    v("specialRoadTypes", specialRoadTypes);
  }

  bool CanTriggerRevive() const override { return true; }
  void GameRunChallengeHook() override;
  void GameRunChallengeUnhook() override;
  void OnJumpCompleted(JumpData jump);

 protected:
  virtual void CountJump(const JumpData& jump) = 0;
  bool OnAcceptedRoad(const JumpData& jump) const;
};

class LandFlipsChallenge : public LandingChallenge {
 public:
  std::int32_t minimalFlips = 1;

  template <class V>
  void Fields(V& v) {
    v("minimalFlips", minimalFlips);
    LandingChallenge::Fields(v);
  }

 protected:
  void CountJump(const JumpData& jump) override;
};

class PerfectLandChallenge : public LandingChallenge {
 public:
  template <class V>
  void Fields(V& v) {
    LandingChallenge::Fields(v);
  }

 protected:
  void CountJump(const JumpData& jump) override;
};

class PlayRunsChallenge : public GameRunChallenge {
 public:
  template <class V>
  void Fields(V& v) {
    GameRunChallenge::Fields(v);
  }
  bool CanTriggerRevive() const override { return false; }
  void OnRunEnd() override;
};

// A run value polled every 0.25 s and once at run end; what it grew by
// since the last check is added.
class RunValueChallenge : public GameRunChallenge {
 public:
  static constexpr float CHECK_INTERVAL = 0.25f;

  template <class V>
  void Fields(V& v) {
    GameRunChallenge::Fields(v);
  }

  bool CanTriggerRevive() const override { return true; }
  void HookListeners() override;
  engine::Routine UpdateChallenge() override;
  void OnRunEnd() override;
  void Check();
  // The run's value; 0 without statistics.
  std::int32_t CollectedThisRun() const;

 protected:
  virtual std::int32_t ValueOf(const StatisticsTrackerState& statistics) const = 0;

 private:
  std::int32_t last_ = 0;
};

class ScoreChallenge : public RunValueChallenge {
 public:
  template <class V>
  void Fields(V& v) {
    RunValueChallenge::Fields(v);
  }
  std::int32_t CurrentScore() const { return CollectedThisRun(); }

 protected:
  std::int32_t ValueOf(const StatisticsTrackerState& statistics) const override;
};

class SoftCurrencyChallenge : public RunValueChallenge {
 public:
  template <class V>
  void Fields(V& v) {
    RunValueChallenge::Fields(v);
  }
  std::int32_t CurrentScore() const { return CollectedThisRun(); }

 protected:
  std::int32_t ValueOf(const StatisticsTrackerState& statistics) const override;
};

// Whole seconds upside down in the air, summed over the jumps of all runs.
class UpsideDownChallenge : public GameRunChallenge {
 public:
  template <class V>
  void Fields(V& v) {
    GameRunChallenge::Fields(v);
  }

  bool CanTriggerRevive() const override { return true; }
  void GameRunChallengeHook() override;
  void GameRunChallengeUnhook() override;
  engine::Routine UpdateChallenge() override;
  void OnRunStarted() override;
  // One frame's check of `deltaTime` scaled seconds.
  void Tick(float deltaTime);
  // The timer rule of one check in the air: time counts while the bike was
  // upside down at the check before too, and adds up over separate jumps.
  void Accumulate(bool upsideDown, float deltaTime);
  // The bike's up direction points down within `flexibility` degrees.
  static bool IsUpsideDown(engine::Vector3 up, float flexibility);

 private:
  void OnPlayerSpawned(Player* spawned);
  engine::Ref<Player> player_;
  float upsideTimer_ = 0.0f;
  bool lastFrameUpside_ = false;
};

}  // namespace flipride
