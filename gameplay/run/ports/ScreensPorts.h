#pragma once

#include <cstdint>

namespace engine {
class Component;
class Transform;
}  // namespace engine

namespace flipride {

// The floating text that shows the value of the current jump. Implemented
// by a component of the score manager's jump-score text template.
class IJumpScoreText {
 public:
  virtual ~IJumpScoreText() = default;
  // `follow`: the bike; `endMoveTarget`: where the finished text flies;
  // `display`: the run's score counter. Any of them may be null.
  virtual void Initialize(engine::Transform* follow, engine::Transform* endMoveTarget, engine::Component* display) = 0;
  // `maxScoreReached`: the chunk's limit is reached, the text shows 0.
  virtual void UpdateScore(std::int32_t flipCount, std::int32_t newScore, bool isPerfect, bool maxScoreReached) = 0;
  virtual void UpdateCurrency(std::int32_t flipCount, std::int32_t newScore, bool isPerfect) = 0;
  virtual void UpdateTimeReduction(std::int32_t flipCount, float timeReduction, bool isPerfect) = 0;
  // The text ends: it plays its completion, or its failure.
  virtual void HandleJumpComplete() = 0;
  virtual void HandleJumpFailed() = 0;
};

// What the score manager reads of the game scene's HUD. Implemented by the
// HUD component the game manager references.
class IScoreHud {
 public:
  virtual ~IScoreHud() = default;
  // Parent of every new jump-score text.
  virtual engine::Transform* JumpScoreTextOrigin() const = 0;
  // Where a finished text flies in endless (and every other non-level) runs
  // and in timed levels.
  virtual engine::Transform* JumpScoreEndlessTextEnd() const = 0;
  virtual engine::Transform* JumpScoreLevelTextEnd() const = 0;
  // The run's score counter.
  virtual engine::Component* ScoreDisplay() const = 0;
};

}  // namespace flipride
