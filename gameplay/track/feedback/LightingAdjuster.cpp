/*
 * Takes a snapshot of the scene's lighting at initialisation, then on each update after a play
 * writes a blend of the configured colours until its time is up. The started and finished flags
 * gate OnUpdate. A new play sets the clock back to zero, so the blend begins again even if one was
 * under way.
 */
#include "gameplay/track/feedback/LightingAdjuster.h"

#include <algorithm>

#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"

namespace flipride {

void LightingAdjuster::Initialization() {
  light = engine::Light::FindFirst();
  if (const engine::Material* sky = engine::RenderSettings::skybox()) {
    startData.skyboxColor = sky->GetColor(engine::RenderSettings::kSkyboxTint);
  }
  startData.fogColor = engine::RenderSettings::fogColor();
  if (const engine::Light* l = light.Get()) startData.lightColor = l->color;
}

void LightingAdjuster::CustomPlay(engine::Vector3 /*position*/, float /*intensity*/) {
  started = true;
  finished = false;
  timePassed = 0.0f;
}

void LightingAdjuster::OnUpdate() {
  if (!started || finished) return;
  timePassed += DeltaTime();
  // A zero duration gives 1 at once, so the first update applies the curve's value at 1 and
  // finishes.
  const float t = lerpDuration > 0.0f ? timePassed / lerpDuration : 1.0f;
  const float k = std::clamp(lerpCurve.Evaluate(t), 0.0f, 1.0f);
  Apply({engine::Color::LerpUnclamped(from.skyboxColor, to.skyboxColor, k),
         engine::Color::LerpUnclamped(from.fogColor, to.fogColor, k),
         engine::Color::LerpUnclamped(from.lightColor, to.lightColor, k)});
  if (t >= 1.0f) finished = true;
}

void LightingAdjuster::OnDestroy() {
  // Without a play this step has written no lighting, so there is nothing to restore.
  if (started) Apply(startData);
}

void LightingAdjuster::Apply(const LightingAdjustmentData& data) {
  if (engine::Material* sky = engine::RenderSettings::skybox())
    sky->SetColor(engine::RenderSettings::kSkyboxTint, data.skyboxColor);
  engine::RenderSettings::SetFogColor(data.fogColor);
  if (engine::Light* l = light.Get()) l->color = data.lightColor;
}

}  // namespace flipride
