/*
 * Resolves a particle colour setting to one colour, by time, by pick or by both.
 */
#include "engine/render/MinMaxGradient.h"

#include <algorithm>

namespace engine {

Color MinMaxGradient::Evaluate(float t, float pick) const {
  // Clamped here because the blends below are unclamped: a pick of 1.5 gives the max side.
  pick = std::clamp(pick, 0.0f, 1.0f);
  switch (mode) {
    case MinMaxGradientMode::Color:
      return colorMax;
    case MinMaxGradientMode::Gradient:
      return gradientMax.Evaluate(t);
    case MinMaxGradientMode::TwoColors:
      return Color::LerpUnclamped(colorMin, colorMax, pick);
    case MinMaxGradientMode::TwoGradients:
      return Color::LerpUnclamped(gradientMin.Evaluate(t), gradientMax.Evaluate(t), pick);
  }
  return colorMax;
}

}  // namespace engine
