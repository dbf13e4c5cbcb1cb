#pragma once

#include <initializer_list>
#include <vector>

#include "engine/asset/Fields.h"

namespace engine {

// One key of a curve: value at a time and the slopes on either side.
struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;

  constexpr Keyframe() = default;
  constexpr Keyframe(float t, float v) : time(t), value(v) {}
  constexpr Keyframe(float t, float v, float in, float out) : time(t), value(v), inTangent(in), outTangent(out) {}

  template <class V>
  void Fields(V& v) {
    v("time", time);
    v("value", value);
    // Infinite: a step.
    v("inTangent", inTangent, FieldFlags::AllowNonFinite);
    v("outTangent", outTangent, FieldFlags::AllowNonFinite);
  }
};

// Cubic Hermite curve through keyframes. Outside the keys it holds the first
// or last value. An infinite tangent on either side of a segment makes that
// segment a step that keeps the left key's value.
class AnimationCurve {
 public:
  // Kept in ascending time by AddKey and SetKeys; code that edits the vector
  // directly should keep that order too (or call SortKeys()): Evaluate copes
  // with unsorted keys, but only by sorting a copy each time.
  std::vector<Keyframe> keys;

  AnimationCurve() = default;
  AnimationCurve(std::initializer_list<Keyframe> k);
  explicit AnimationCurve(std::vector<Keyframe> k);

  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  static AnimationCurve Constant(float timeStart, float timeEnd, float value);
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

  // 0 for a curve without keys.
  float Evaluate(float time) const;

  int length() const { return static_cast<int>(keys.size()); }
  // Inserts in time order; returns the index, or -1 when a key already sits at
  // that exact time.
  int AddKey(Keyframe key);
  int AddKey(float time, float value) { return AddKey(Keyframe{time, value}); }
  void RemoveKey(int index);
  // Replaces the key and returns its new index.
  int MoveKey(int index, Keyframe key);
  void SetKeys(std::vector<Keyframe> k);
  void SortKeys();

  template <class V>
  void Fields(V& v) {
    v("keys", keys);
  }
};

}  // namespace engine
