#pragma once

#include <cstdint>

#include "engine/asset/Fields.h"
#include "engine/math/Color.h"
#include "engine/math/Gradient.h"

namespace flipride {

// A particle effect's colour setting: one colour or gradient, or a random
// pick between two of them.
struct ParticleColorGradient {
  enum class Mode : std::int32_t { Color = 0, Gradient = 1, TwoColors = 2, TwoGradients = 3 };
  ENGINE_MEMBER_ENUM_NAMES(Mode, Color, Gradient, TwoColors, TwoGradients)

  Mode mode = Mode::Color;
  engine::Color colorMin = engine::Color::white();
  engine::Color colorMax = engine::Color::white();
  engine::Gradient gradientMin;
  engine::Gradient gradientMax;

  template <class V>
  void Fields(V& v) {
    v("mode", mode);
    v("colorMin", colorMin);
    v("colorMax", colorMax);
    v("gradientMin", gradientMin);
    v("gradientMax", gradientMax);
  }
};

}  // namespace flipride
