#pragma once

#include <cstdint>

namespace engine {
class SeededRandom;
}

namespace ZK {

// A configured integer range.
struct MinMaxInt {
  std::int32_t min = 0;
  std::int32_t max = 0;

  MinMaxInt() = default;
  MinMaxInt(std::int32_t min_, std::int32_t max_) : min(min_), max(max_) {}

  // Uniform in [min, max), the maximum excluded (min when they are equal),
  // from the shared random source.
  std::int32_t GetRandom() const;
  operator std::int32_t() const { return GetRandom(); }  // NOLINT: a range reads as a pick from it
  // Uniform in [min, max].
  std::int32_t GetRandomInclusive() const;
  // Uniform in [min, max] with exactly one draw of `random`, so seeded
  // sequences repeat; min above max throws std::out_of_range.
  std::int32_t GetRandomInclusive(engine::SeededRandom& random) const;

  std::int32_t Clamp(std::int32_t v) const;
  // min + (max - min) x t in single precision (t not limited), an exact
  // half to the even neighbour, then limited to [min, max].
  std::int32_t Lerp(float t) const;
  bool CheckBounds(std::int32_t v) const { return min <= v && v <= max; }

  template <class V>
  void Fields(V& v) {
    v("min", min);
    v("max", max);
  }
};

}  // namespace ZK
