/*
 * Keeps the text, size and marks of one jump's value and ends the object when the jump does. The
 * three update methods differ only in how they build the string and all pass through Show. Once a
 * landing or a failure sets ending_, later updates are ignored, so the final value stays as it
 * was.
 */
#include "screens/hud/JumpScoreText.h"

#include <algorithm>

#include "core/log/DevLog.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"

namespace flipride {

void JumpScoreText::Initialize(engine::Transform* follow, engine::Transform* endMoveTarget,
                               engine::Component* display) {
  follow_ = follow;
  endMoveTarget_ = endMoveTarget;
  display_ = display;
}

void JumpScoreText::UpdateScore(std::int32_t flipCount, std::int32_t newScore, bool isPerfect, bool maxScoreReached) {
  Show(flipCount, scorePrefix + std::to_string(newScore), isPerfect, maxScoreReached);
}

void JumpScoreText::UpdateCurrency(std::int32_t flipCount, std::int32_t newScore, bool isPerfect) {
  Show(flipCount, currencyPrefix + std::to_string(newScore), isPerfect, false);
}

void JumpScoreText::UpdateTimeReduction(std::int32_t flipCount, float timeReduction, bool isPerfect) {
  Show(flipCount, ZK::DevLog::FormatSafely(timeFormat, timeReduction), isPerfect, false);
}

// A locked text (the chunk's limit is reached) shows no points.
void JumpScoreText::Show(std::int32_t flipCount, std::string text, bool isPerfect, bool locked) {
  if (ending_) return;
  // The caller's flip count is dropped too, so a locked text falls back to the smallest index.
  if (locked) {
    text = scorePrefix + "0";
    flipCount = 0;
  }
  isLocked_ = locked;
  isPerfect_ = isPerfect;
  if (!textSizes.empty()) {
    // With the six default sizes, 3 flips give index 2 and size 44, 9 flips are clamped to index 5
    // and size 56, and 0 flips give index 0. Widening to 64 bits first keeps the subtraction from
    // overflowing.
    const auto index = static_cast<std::size_t>(std::clamp<std::int64_t>(
        static_cast<std::int64_t>(flipCount) - 1, 0, static_cast<std::int64_t>(textSizes.size()) - 1));
    fontSize_ = textSizes[index];
  }
  text_ = std::move(text);
}

void JumpScoreText::HandleJumpComplete() {
  if (ending_) return;
  // Set before the routine starts, so a second landing cannot start another countdown.
  ending_ = true;
  StartRoutine(EndAfterDelay());
}

void JumpScoreText::HandleJumpFailed() {
  ending_ = true;
  engine::Object::Destroy(gameObject());
}

engine::Routine JumpScoreText::EndAfterDelay() {
  for (float elapsed = 0.0f; elapsed < endDelay;) {
    elapsed += engine::Time::deltaTime();
    co_await engine::NextFrame{};
  }
  engine::Object::Destroy(gameObject());
}

}  // namespace flipride
