#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/asset/Fields.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/routine/Routine.h"
#include "gameplay/run/ports/ScreensPorts.h"

namespace flipride {

// The floating text that shows the value of the current jump. It keeps
// what it shows (text, size, perfect and locked marks); there is no text
// drawing yet, so its completion is to go away `endDelay` seconds after the
// landing, and its failure to go away at once.
class JumpScoreText : public engine::Component, public IJumpScoreText {
 public:
  std::string scorePrefix = "+";
  std::string currencyPrefix = "+<sprite=2>";
  std::string timeFormat = "{0:0.##} s";
  float endDelay = 0.2f;
  // Font size by flip count (1, 2, ...), the last one for more flips.
  std::vector<float> textSizes{36.0f, 40.0f, 44.0f, 48.0f, 52.0f, 56.0f};

  template <class V>
  void Fields(V& v) {
    v("scorePrefix", scorePrefix);
    v("currencyPrefix", currencyPrefix);
    v("timeFormat", timeFormat);
    v("endDelay", endDelay, engine::FieldFlags::NonNegative);
    v("textSizes", textSizes, engine::FieldFlags::Positive);
  }

  void Initialize(engine::Transform* follow, engine::Transform* endMoveTarget, engine::Component* display) override;
  void UpdateScore(std::int32_t flipCount, std::int32_t newScore, bool isPerfect, bool maxScoreReached) override;
  void UpdateCurrency(std::int32_t flipCount, std::int32_t newScore, bool isPerfect) override;
  void UpdateTimeReduction(std::int32_t flipCount, float timeReduction, bool isPerfect) override;
  void HandleJumpComplete() override;
  void HandleJumpFailed() override;

  const std::string& Text() const { return text_; }
  float FontSize() const { return fontSize_; }
  bool IsPerfect() const { return isPerfect_; }
  bool IsLocked() const { return isLocked_; }
  bool IsEnding() const { return ending_; }
  engine::Transform* EndMoveTarget() const { return endMoveTarget_.Get(); }

 private:
  void Show(std::int32_t flipCount, std::string text, bool isPerfect, bool locked);
  engine::Routine EndAfterDelay();

  engine::Ref<engine::Transform> follow_;
  engine::Ref<engine::Transform> endMoveTarget_;
  engine::Ref<engine::Component> display_;
  std::string text_;
  float fontSize_ = 0.0f;
  bool isPerfect_ = false;
  bool isLocked_ = false;
  bool ending_ = false;
};

}  // namespace flipride
