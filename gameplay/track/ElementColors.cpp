/*
 * Finds the colour set of the current mode and writes colours into particle systems and renderers.
 * The lookup walks from run state to mode to settings to visuals, and a null at any link ends it
 * with null. Track elements pass the result to the setters, which share one conversion from the
 * stored colour description to the engine's gradient type.
 */
#include "gameplay/track/ElementColors.h"

#include "engine/asset/AssetDatabase.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "gameplay/modes/BaseMode.h"
#include "gameplay/modes/IModeSettings.h"
#include "gameplay/run/RunState.h"

namespace flipride {

const ModeVisualSettings* CurrentModeVisuals() { return ModeVisualsOf(nullptr); }

const ModeVisualSettings* ModeVisualsOf(const RunState* run) {
  const RunState* state = run ? run : engine::AssetDatabase::Main().Find<RunState>("RunState");
  const std::shared_ptr<BaseMode> mode = state ? state->Mode() : nullptr;
  const IModeSettings* settings = mode ? mode->Settings() : nullptr;
  return settings ? settings->VisualSettings() : nullptr;
}

// The mode decides which fields count: TwoColors reads both colours, while Gradient reads only
// gradientMax and ignores gradientMin.
engine::MinMaxGradient ToMinMaxGradient(const ParticleColorGradient& colors) {
  switch (colors.mode) {
    case ParticleColorGradient::Mode::Gradient:
      return engine::MinMaxGradient(colors.gradientMax);
    case ParticleColorGradient::Mode::TwoColors:
      return engine::MinMaxGradient(colors.colorMin, colors.colorMax);
    case ParticleColorGradient::Mode::TwoGradients:
      return engine::MinMaxGradient(colors.gradientMin, colors.gradientMax);
    case ParticleColorGradient::Mode::Color:
      break;
  }
  // Color mode breaks out to here, and a mode value outside the enum lands here too, so both give
  // the single colour colorMax.
  return engine::MinMaxGradient(colors.colorMax);
}

void SetColorOverLifetime(engine::ParticleSystem* effect, const ParticleColorGradient& colors) {
  if (effect == nullptr) return;
  effect->colorOverLifetime.enabled = true;
  effect->colorOverLifetime.color = ToMinMaxGradient(colors);
}

void SetStartColor(engine::ParticleSystem* effect, const ParticleColorGradient& colors) {
  if (effect != nullptr) effect->main.startColor = ToMinMaxGradient(colors);
}

void SetRendererColors(engine::Renderer* renderer, int materialIndex, std::initializer_list<NamedColor> colors) {
  if (renderer == nullptr) return;
  engine::MaterialPropertyBlock block;
  // The slot's present overrides are loaded first, so that writing the block back keeps the
  // properties not named in colors.
  renderer->GetPropertyBlock(block, materialIndex);
  for (const NamedColor& c : colors) block.SetColor(c.first, c.second);
  renderer->SetPropertyBlock(block, materialIndex);
}

}  // namespace flipride
