/*
 * Copies the source material during setup, then adds speed times frame time to the copy's texture
 * offset on each update.
 */
#include "core/util/AnimatedTextureOffset.h"

#include <cmath>

#include "engine/loop/Time.h"

namespace ZK {

void AnimatedTextureOffset::Setup() {
  if (!sourceMaterial) return;
  material_ = std::shared_ptr<engine::Material>(sourceMaterial->Copy());
  // Scrolling continues from the offset the material already has, not from zero.
  value_ = material_->GetTextureOffset(textureName);
  setMaterial.Raise(material_.get());
}

void AnimatedTextureOffset::Advance(float deltaTime) {
  // fmod keeps the sign of the dividend: -10.5 wraps to -0.5.
  value_.x = std::fmod(value_.x + speed.x * deltaTime, kWrap);
  value_.y = std::fmod(value_.y + speed.y * deltaTime, kWrap);
  if (material_) material_->SetTextureOffset(textureName, value_);
}

void AnimatedTextureOffset::Update() { Advance(engine::Time::deltaTime()); }

}  // namespace ZK
