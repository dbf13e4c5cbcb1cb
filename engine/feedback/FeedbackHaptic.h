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

// Where vibrations go. The desktop has no vibration motor: its back end
// does nothing but count, so the game's haptics are still testable.
class Haptics {
 public:
  class Backend {
   public:
    virtual ~Backend() = default;
    virtual void Play(HapticType type) = 0;
  };
  static void SetBackend(std::shared_ptr<Backend> backend);
  static void Play(HapticType type);
  // Vibrations asked for since the start (or the last reset), on any back end.
  static int playCount();
  static void ResetCount();
};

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
  void CustomPlay(Vector3 /*position*/, float /*intensity*/) override { Haptics::Play(hapticType); }
};

}  // namespace engine
