#pragma once

#include "engine/asset/Fields.h"
#include "engine/feedback/FeedbackTimedStep.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Gradient.h"
#include "engine/object/Ref.h"

namespace engine {

class CanvasGroup;
class Image;
class Text;

// Colours an image along `colorOverTime` over the step's duration.
class FeedbackImage : public FeedbackTimedStep {
 public:
  Ref<Image> boundImage;
  Gradient colorOverTime;

  template <class V>
  void Fields(V& v) {
    FeedbackTimedStep::Fields(v);
    v("boundImage", boundImage);
    v("colorOverTime", colorOverTime);
  }
  std::string DefaultLabel() const override { return "Image"; }

 protected:
  void Apply(float progress) override;
};

// Colours a text along `colorGradient` over the step's duration.
class FeedbackTextColor : public FeedbackTimedStep {
 public:
  Ref<Text> targetText;
  Gradient colorGradient;

  template <class V>
  void Fields(V& v) {
    FeedbackTimedStep::Fields(v);
    v("targetText", targetText);
    v("colorGradient", colorGradient);
  }
  std::string DefaultLabel() const override { return "Text Color"; }

 protected:
  void Apply(float progress) override;
};

// Fades a canvas group: its alpha is the curve's value remapped from
// [0, 1] to [remapZero, remapOne].
class FeedbackCanvasGroup : public FeedbackTimedStep {
 public:
  Ref<CanvasGroup> targetCanvasGroup;
  AnimationCurve fadeCurve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  float remapZero = 0.0f;
  float remapOne = 1.0f;

  template <class V>
  void Fields(V& v) {
    FeedbackTimedStep::Fields(v);
    v("targetCanvasGroup", targetCanvasGroup);
    v("fadeCurve", fadeCurve);
    v("remapZero", remapZero);
    v("remapOne", remapOne);
  }
  std::string DefaultLabel() const override { return "Canvas Group"; }

 protected:
  void Apply(float progress) override;
};

}  // namespace engine
