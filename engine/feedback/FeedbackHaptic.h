#pragma once

#include <cstdint>
#include <memory>

#include "engine/asset/Fields.h"
#include "engine/feedback/FeedbackStep.h"

namespace engine {

enum class HapticType : std::int32_t {
  Selection = 0,
  Success = 1,
  Warning = 2,
  Failure = 3,
  Light = 4,
  Medium = 5,
  Heavy = 6
};
ENGINE_ENUM_NAMES(HapticType, Selection, Success, Warning, Failure, Light, Medium, Heavy)

// Plays one vibration at each play.
class FeedbackHaptic : public FeedbackStep {
 public:
  HapticType hapticType = HapticType::Light;

  template <class V>
  void Fields(V& v) {
    FeedbackStep::Fields(v);
    v("hapticType", hapticType);
  }

  std::string DefaultLabel() const override { return "Haptic"; }

 protected:
  // Through the device haptics, which honour the player's switch.
  void CustomPlay(Vector3 position, float intensity) override;
};

}  // namespace engine
