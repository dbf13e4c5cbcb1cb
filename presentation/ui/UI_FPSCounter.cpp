/*
 * Samples the frame rate on each update but writes it to the text less often, choosing the colour
 * from the same reading.
 */
#include "presentation/ui/UI_FPSCounter.h"

namespace flipride {

void UI_FPSCounter::Reset() {
  fpsCounter = ZK::FPSCounter(20);
  updateTextEvery = 1;
  useColors = true;
  colorGood = kColorGood;
  colorOkay = kColorOkay;
  colorBad = kColorBad;
  okayBelow = 60;
  badBelow = 30;
}

void UI_FPSCounter::Start() {
  Reset();
  if (!text.Get()) SetEnabled(false);
}

void UI_FPSCounter::Update() {
  fpsCounter.Tick();
  // With `updateTextEvery` at 1 the index runs 1, 2, 0, 1, so frames 1, 4 and 7 refresh the text.
  textUpdateIndex = textUpdateIndex > updateTextEvery ? 0 : textUpdateIndex + 1;
  if (textUpdateIndex != updateTextEvery) return;
  SetTextCore* target = text.Get();
  if (!target) return;
  const float frameRate = fpsCounter.FrameRate();
  target->SetText(frameRate);
  UpdateColor(frameRate);
}

void UI_FPSCounter::UpdateColor(float frameRate) {
  if (!useColors) return;
  SetTextCore* target = text.Get();
  if (!target) return;
  // The lower limit is tested first; by default 30 is already okay and 60 good.
  if (frameRate < static_cast<float>(badBelow)) {
    target->SetColor(colorBad);
  } else if (frameRate < static_cast<float>(okayBelow)) {
    target->SetColor(colorOkay);
  } else {
    target->SetColor(colorGood);
  }
}

}  // namespace flipride
