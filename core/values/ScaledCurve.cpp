/*
 * Builds a two-key curve that starts at time 0, with the scale left at 1, and reads a curve's end
 * time.
 */
#include "core/values/ScaledCurve.h"

namespace ZK {

ScaledCurve::ScaledCurve(float firstValue, float secondTime, float secondValue)
    : curve({engine::Keyframe(0.0f, firstValue, 0.0f, 0.0f), engine::Keyframe(secondTime, secondValue, 0.0f, 0.0f)}) {}

// Takes the last key as the latest one, so keys must be in time order.
float ScaledCurve::EndTime() const { return curve.keys.empty() ? 0.0f : curve.keys.back().time; }

}  // namespace ZK
