#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>

#include "engine/math/Color.h"
#include "engine/render/MinMaxGradient.h"
#include "gameplay/worlds/ParticleColorGradient.h"

namespace engine {
class ParticleSystem;
class Renderer;
}  // namespace engine

namespace flipride {

class ModeVisualSettings;

// How the track elements take the current mode's colours when they start.

class RunState;

// The current run mode's colour set, or null (no run state, mode or set).
const ModeVisualSettings* CurrentModeVisuals();
// The same through a given run state (null: the main database's).
const ModeVisualSettings* ModeVisualsOf(const RunState* run);

engine::MinMaxGradient ToMinMaxGradient(const ParticleColorGradient& colors);
// Both are skipped for a missing effect.
void SetColorOverLifetime(engine::ParticleSystem* effect, const ParticleColorGradient& colors);
void SetStartColor(engine::ParticleSystem* effect, const ParticleColorGradient& colors);

using NamedColor = std::pair<std::string_view, engine::Color>;
// Writes the colours into the renderer's overrides of one material slot
// (skipped for a missing renderer).
void SetRendererColors(engine::Renderer* renderer, int materialIndex, std::initializer_list<NamedColor> colors);

}  // namespace flipride
