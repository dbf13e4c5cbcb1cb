#pragma once

#include <cstdint>

namespace ZK {

// A configured chance, 0 to 1.
struct Percentage {
  float chance = 0.5f;

  Percentage() = default;
  explicit Percentage(std::int32_t percent) : chance(static_cast<float>(percent) / 100.0f) {}

  // chance x 100 to the nearest whole number, an exact half to the even one.
  std::int32_t Percent() const;
  void SetPercent(std::int32_t value) { chance = static_cast<float>(value) / 100.0f; }
  static constexpr std::int32_t MaxPercentage = 100;

  // True when a uniform draw in [0, 1] is at most the chance, so a chance
  // of 0 still succeeds on a draw of exactly 0.
  bool Roll() const;

  template <class V>
  void Fields(V& v) {
    v("chance", chance);
  }
};

}  // namespace ZK
