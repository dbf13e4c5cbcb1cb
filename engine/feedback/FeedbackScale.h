#pragma once

#include "engine/asset/Fields.h"
#include "engine/feedback/FeedbackTimedStep.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"

namespace engine {

class GameObject;

// Scales an object over `duration`: its scale at the play times the curve's
// value remapped from [0, 1] to [remapCurveZero, remapCurveOne].
class FeedbackScale : public FeedbackTimedStep {
 public:
  Ref<GameObject> animateScaleTarget;
  AnimationCurve animateScaleCurve = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
  float remapCurveZero = 1.0f;
  float remapCurveOne = 1.0f;

  template <class V>
  void Fields(V& v) {
    FeedbackTimedStep::Fields(v);
    v("animateScaleTarget", animateScaleTarget);
    v("animateScaleCurve", animateScaleCurve);
    v("remapCurveZero", remapCurveZero);
    v("remapCurveOne", remapCurveOne);
  }

  std::string DefaultLabel() const override { return "Scale"; }

 protected:
  void Begin() override;
  void Apply(float progress) override;

 private:
  Vector3 startScale_{1.0f, 1.0f, 1.0f};
  bool hasStart_ = false;
};

}  // namespace engine
