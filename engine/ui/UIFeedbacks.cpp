/*
 * Maps a step's progress to a colour or an alpha and writes it to the target, doing nothing when
 * the reference is empty.
 */
#include "engine/ui/UIFeedbacks.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

void FeedbackImage::Apply(float progress) {
  if (Image* image = boundImage.Get()) image->SetColor(colorOverTime.Evaluate(progress));
}

void FeedbackTextColor::Apply(float progress) {
  if (Text* text = targetText.Get()) text->SetColor(colorGradient.Evaluate(progress));
}

void FeedbackCanvasGroup::Apply(float progress) {
  if (CanvasGroup* group = targetCanvasGroup.Get()) {
    // With remapZero 0.2 and remapOne 1, a curve value of 0.5 gives 0.6.
    group->alpha = remapZero + (remapOne - remapZero) * fadeCurve.Evaluate(progress);
  }
}

}  // namespace engine
