#pragma once

#include "engine/asset/Fields.h"
#include "engine/feedback/FeedbackStep.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/object/Ref.h"

namespace engine {
class Light;
}

namespace flipride {

struct LightingAdjustmentData {
  engine::Color skyboxColor;
  engine::Color fogColor;
  engine::Color lightColor;

  template <class V>
  void Fields(V& v) {
    v("skyboxColor", skyboxColor);
    v("fogColor", fogColor);
    v("lightColor", lightColor);
  }
};

// Blends the scene's lighting (the skybox tint, the fog and the first
// light's colour) from `from` to `to` over `lerpDuration`, frame by frame.
// The lighting taken at initialisation comes back when the player goes.
class LightingAdjuster : public engine::FeedbackStep {
 public:
  LightingAdjustmentData from;
  LightingAdjustmentData to;
  float lerpDuration = 1.0f;
  engine::AnimationCurve lerpCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  LightingAdjustmentData startData;
  bool started = false;
  bool finished = false;
  float timePassed = 0.0f;
  engine::Ref<engine::Light> light;

  template <class V>
  void Fields(V& v) {
    engine::FeedbackStep::Fields(v);
    v("from", from);
    v("to", to);
    v("lerpDuration", lerpDuration, engine::FieldFlags::NonNegative);
    v("lerpCurve", lerpCurve);
    v("startData", startData, engine::FieldFlags::NoConfig);
    v("started", started, engine::FieldFlags::NoConfig);
    v("finished", finished, engine::FieldFlags::NoConfig);
    v("timePassed", timePassed, engine::FieldFlags::NoConfig);
  }

  float FeedbackDuration() const override { return lerpDuration; }
  void OnUpdate() override;
  void OnDestroy() override;
  std::string DefaultLabel() const override { return "Lighting Adjuster"; }

 protected:
  void Initialization() override;
  void CustomPlay(engine::Vector3 position, float intensity) override;

 private:
  void Apply(const LightingAdjustmentData& data);
};

}  // namespace flipride
