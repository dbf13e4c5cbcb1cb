#pragma once

#include "engine/asset/Fields.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Gradient.h"

namespace engine {

enum class MinMaxGradientMode { Color = 0, Gradient = 1, TwoColors = 2, TwoGradients = 3 };
ENGINE_ENUM_NAMES(MinMaxGradientMode, Color, Gradient, TwoColors, TwoGradients)

// A particle colour: one colour, a gradient, or a random pick between two
// colours or two gradients.
struct MinMaxGradient {
  MinMaxGradientMode mode = MinMaxGradientMode::Color;
  Color colorMin = Color::white();
  Color colorMax = Color::white();
  Gradient gradientMin;
  Gradient gradientMax;

  MinMaxGradient() = default;
  MinMaxGradient(Color c) : colorMax(c) {}  // NOLINT: a colour is a particle colour
  MinMaxGradient(Gradient g) : mode(MinMaxGradientMode::Gradient), gradientMax(std::move(g)) {}  // NOLINT
  MinMaxGradient(Color a, Color b) : mode(MinMaxGradientMode::TwoColors), colorMin(a), colorMax(b) {}
  MinMaxGradient(Gradient a, Gradient b)
      : mode(MinMaxGradientMode::TwoGradients), gradientMin(std::move(a)), gradientMax(std::move(b)) {}

  // The single colour (the one of the Color mode).
  Color color() const { return colorMax; }
  const Gradient& gradient() const { return gradientMax; }

  // Colour at normalised time `t`, with `pick` in [0, 1] choosing between the
  // two colours or gradients.
  Color Evaluate(float t, float pick = 1.0f) const;

  template <class V>
  void Fields(V& v) {
    v("mode", mode);
    v("colorMin", colorMin);
    v("colorMax", colorMax);
    v("gradientMin", gradientMin);
    v("gradientMax", gradientMax);
  }
};

enum class MinMaxCurveMode { Constant = 0, TwoConstants = 1, Curve = 2, TwoCurves = 3 };
ENGINE_ENUM_NAMES(MinMaxCurveMode, Constant, TwoConstants, Curve, TwoCurves)

// A particle value: a constant, a random pick between two constants, a
// curve over the system's cycle, or a random pick between two curves (the
// curves times `curveMultiplier`).
struct MinMaxCurve {
  MinMaxCurveMode mode = MinMaxCurveMode::Constant;
  float constantMin = 0.0f;
  float constantMax = 0.0f;
  AnimationCurve curveMin;
  AnimationCurve curveMax;
  float curveMultiplier = 1.0f;

  MinMaxCurve() = default;
  MinMaxCurve(float c) : constantMin(c), constantMax(c) {}  // NOLINT: a number is a particle value
  MinMaxCurve(float a, float b) : mode(MinMaxCurveMode::TwoConstants), constantMin(a), constantMax(b) {}
  MinMaxCurve(float multiplier, AnimationCurve curve)
      : mode(MinMaxCurveMode::Curve), curveMax(std::move(curve)), curveMultiplier(multiplier) {}
  MinMaxCurve(float multiplier, AnimationCurve a, AnimationCurve b)
      : mode(MinMaxCurveMode::TwoCurves), curveMin(std::move(a)), curveMax(std::move(b)), curveMultiplier(multiplier) {}

  float constant() const { return constantMax; }
  // `pick` in [0, 1] chooses between the two; `time` in [0, 1] is the
  // place on the curves.
  float Evaluate(float pick, float time = 0.0f) const {
    switch (mode) {
      case MinMaxCurveMode::Constant:
        return constantMax;
      case MinMaxCurveMode::TwoConstants:
        return constantMin + (constantMax - constantMin) * pick;
      case MinMaxCurveMode::Curve:
        return curveMax.Evaluate(time) * curveMultiplier;
      case MinMaxCurveMode::TwoCurves: {
        const float a = curveMin.Evaluate(time);
        return (a + (curveMax.Evaluate(time) - a) * pick) * curveMultiplier;
      }
    }
    return constantMax;
  }

  template <class V>
  void Fields(V& v) {
    v("mode", mode);
    v("constantMin", constantMin);
    v("constantMax", constantMax);
    v("curveMin", curveMin);
    v("curveMax", curveMax);
    v("curveMultiplier", curveMultiplier);
  }
};

}  // namespace engine
