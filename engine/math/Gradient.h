#pragma once

#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct GradientColorKey {
  Color color = Color::white();
  float time = 0.0f;

  constexpr GradientColorKey() = default;
  constexpr GradientColorKey(Color c, float t) : color(c), time(t) {}

  template <class V>
  void Fields(V& v) {
    v("color", color);
    v("time", time);
  }
};

struct GradientAlphaKey {
  float alpha = 1.0f;
  float time = 0.0f;

  constexpr GradientAlphaKey() = default;
  constexpr GradientAlphaKey(float a, float t) : alpha(a), time(t) {}

  template <class V>
  void Fields(V& v) {
    v("alpha", alpha);
    v("time", time);
  }
};

enum class GradientMode { Blend = 0, Fixed = 1 };

// Colour over normalised time [0, 1], from separate colour and alpha keys.
// Blend interpolates linearly between neighbouring keys; Fixed takes the
// first key at or after the time. Outside the keys the end key holds.
class Gradient {
 public:
  // Default: opaque white throughout.
  std::vector<GradientColorKey> colorKeys{{Color::white(), 0.0f}, {Color::white(), 1.0f}};
  std::vector<GradientAlphaKey> alphaKeys{{1.0f, 0.0f}, {1.0f, 1.0f}};
  GradientMode mode = GradientMode::Blend;

  Gradient() = default;

  // Sorts both lists by time.
  void SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas);
  Color Evaluate(float time) const;

  template <class V>
  void Fields(V& v) {
    v("colorKeys", colorKeys);
    v("alphaKeys", alphaKeys);
    v("mode", mode);
  }
};

}  // namespace engine
