/*
 * Fades a material colour along a curve, frame by frame, in a routine. Colour writes go through
 * runtimeCopy_, so an InstantiateMaterial call has to set it first; while it is null they do
 * nothing. StartAnim launches the routine, and Stop ends it and sets a chosen colour.
 */
#include "core/util/ColorAnimation.h"

#include <algorithm>

#include "engine/asset/TypeRegistry.h"
#include "engine/loop/Time.h"
#include "engine/render/Renderer.h"

namespace ZK {

void ColorAnimation::Start() {
  if (autoInstantiate) InstantiateMaterial();
}

void ColorAnimation::RemapReferences(const engine::CloneContext& context) {
  engine::TypeRegistry::Remap(*this, context);
}

void ColorAnimation::InstantiateMaterial() {
  runtimeCopy_ = material.Get();
  engine::Renderer* r = renderer.Get();
  if (!r) return;
  if (material) {
    const std::vector<engine::Material*> slots = r->sharedMaterials();
    for (size_t i = 0; i < slots.size(); ++i) {
      // The first slot whose name begins with the configured name wins; with no match
      // materialIndex keeps its value.
      if (slots[i] && slots[i]->name().starts_with(material->name())) {
        materialIndex = static_cast<int>(i);
        break;
      }
    }
  }
  engine::Material* current = r->sharedMaterialAt(materialIndex);
  if (!current) return;
  auto copy = std::shared_ptr<engine::Material>(current->Copy());
  // The raw pointer is taken before the move hands this reference to the renderer.
  runtimeCopy_ = copy.get();
  r->SetMaterialInstance(materialIndex, std::move(copy));
}

engine::Material* ColorAnimation::InstantiateMaterial(engine::Material* mat) {
  if (!mat) {
    runtimeCopy_ = nullptr;
    return nullptr;
  }
  ownCopy_ = std::shared_ptr<engine::Material>(mat->Copy());
  runtimeCopy_ = ownCopy_.get();
  return runtimeCopy_;
}

void ColorAnimation::StartAnim() { StartRoutine(Animate()); }

void ColorAnimation::StartAnim(engine::Color from, engine::Color to) {
  startColor = from;
  toColor = to;
  StartAnim();
}

void ColorAnimation::Stop(engine::Color set) {
  StopAllRoutines();
  SetColor(set);
}

void ColorAnimation::SetColor(engine::Color c) {
  if (runtimeCopy_) runtimeCopy_->SetColor(colorName, c);
}

engine::Routine ColorAnimation::Animate() {
  float timer = 0.0f;
  const float end = animationCurve.keys.empty() ? 0.0f : animationCurve.keys.back().time;
  // An empty curve gives end 0, so without noStop no colour is set.
  while (noStop || timer < end) {
    const float f = std::clamp(animationCurve.Evaluate(timer), 0.0f, 1.0f);
    // A channel going from 0 to 0.8 is 0.2 at f = 0.25.
    SetColor(startColor + (toColor - startColor) * f);
    timer += engine::Time::deltaTime() * speed;
    co_await engine::NextFrame{};
  }
}

}  // namespace ZK
