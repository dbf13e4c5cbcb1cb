#pragma once

#include <utility>
#include <vector>

#include "engine/math/AnimationCurve.h"

namespace ZK {

// A configured curve of time to value with a factor on its values.
struct ScaledCurve {
  float scale = 1.0f;
  // Linear from 1 at time 0 to 0 at time 1 unless configured.
  engine::AnimationCurve curve = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);

  ScaledCurve() = default;
  explicit ScaledCurve(std::vector<engine::Keyframe> keys) : curve(std::move(keys)) {}
  // Two keys, (0, firstValue) and (secondTime, secondValue), with flat tangents.
  ScaledCurve(float firstValue, float secondTime, float secondValue);

  float Evaluate(float time) const { return curve.Evaluate(time) * scale; }
  // Time of the last key; 0 for a curve without keys.
  float EndTime() const;

  template <class V>
  void Fields(V& v) {
    v("scale", scale);
    v("curve", curve);
  }
};

}  // namespace ZK
