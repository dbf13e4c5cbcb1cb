/*
 * Multiplies the target's colour, read in Awake, by a gradient sampled over elapsed time;
 * SetGradient restarts the clock, Update advances it, and both write through Apply.
 */
#include "presentation/effects/GradientTextEffect.h"

#include <algorithm>

#include "engine/loop/Time.h"
#include "engine/ui/Graphic.h"

namespace flipride {

void GradientTextEffect::RemapReferences(const engine::CloneContext& context) { target = context.Remap(target); }

void GradientTextEffect::Awake() {
  if (const engine::Graphic* graphic = target.Get()) baseColor_ = graphic->color();
}

void GradientTextEffect::SetGradient(const engine::Gradient& gradient) {
  gradient_ = gradient;
  time_ = 0.0f;
  hasGradient_ = true;
  Apply();
}

void GradientTextEffect::Update() {
  if (!hasGradient_) return;
  time_ += engine::Time::deltaTime();
  Apply();
}

void GradientTextEffect::Apply() {
  // The fraction is capped at 1, so the gradient's end colour holds: 3 s into a 2 s duration
  // samples 1.
  if (engine::Graphic* graphic = target.Get())
    graphic->SetColor(baseColor_ * gradient_.Evaluate(std::min(time_ / duration, 1.0f)));
}

}  // namespace flipride
