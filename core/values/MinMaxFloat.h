#pragma once

namespace ZK {

// A configured float range.
struct MinMaxFloat {
  float min = 0.0f;
  float max = 0.0f;

  MinMaxFloat() = default;
  MinMaxFloat(float min_, float max_) : min(min_), max(max_) {}

  // Uniform in [min, max], both ends included, from the shared random source.
  float GetRandom() const;
  operator float() const { return GetRandom(); }  // NOLINT: a range reads as a pick from it

  float Clamp(float v) const;
  // t is limited to [0, 1].
  float Lerp(float t) const;
  // 0 when min equals max; else limited to [0, 1].
  float InverseLerp(float v) const;
  bool CheckBounds(float v) const { return min <= v && v <= max; }

  template <class V>
  void Fields(V& v) {
    v("min", min);
    v("max", max);
  }
};

}  // namespace ZK
