#pragma once

#include "engine/asset/Fields.h"
#include "engine/feedback/FeedbackStep.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/object/Ref.h"

namespace engine {

class ShapeRenderer;

enum class FeedbackLoop { Once = 0, Restart = 1, PingPong = 2 };
ENGINE_ENUM_NAMES(FeedbackLoop, Once, Restart, PingPong)

// Tweens a sprite's colour frame by frame from its start colour to `toColor`
// along `curve` over `duration` seconds: once, again and again from the
// start (Restart), or there and back (PingPong) until stopped. The start
// colour is the sprite's own at the play unless `fromColor` is set; a reset
// puts that colour back.
class FeedbackSpriteColor : public FeedbackStep {
 public:
  Ref<ShapeRenderer> target;
  bool useFromColor = false;
  Color fromColor = Color::white();
  Color toColor = Color::white();
  float duration = 1.0f;
  AnimationCurve curve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  FeedbackLoop loop = FeedbackLoop::Once;

  template <class V>
  void Fields(V& v) {
    FeedbackStep::Fields(v);
    v("target", target);
    v("useFromColor", useFromColor);
    v("fromColor", fromColor);
    v("toColor", toColor);
    v("duration", duration, FieldFlags::NonNegative);
    v("curve", curve);
    v("loop", loop);
  }

  float FeedbackDuration() const override { return duration; }
  void SetFeedbackDuration(float seconds) override { duration = seconds; }
  bool IsPlaying() const override { return routine_.IsRunning(); }
  std::string DefaultLabel() const override { return "Sprite Color"; }

 protected:
  void CustomPlay(Vector3 position, float intensity) override;
  void CustomStop(Vector3 position, float intensity) override;
  void CustomReset() override;

 private:
  Routine Tween();
  // The colour at `t` (0..1) of one pass.
  Color ColorAt(float t) const;

  Color startColor_ = Color::white();
  bool started_ = false;
  RoutineHandle routine_;
};

}  // namespace engine
