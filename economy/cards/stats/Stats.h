#pragma once

#include <cstdint>
#include <vector>

#include "core/values/MinMaxFloat.h"
#include "engine/asset/Fields.h"
#include "engine/math/AnimationCurve.h"

namespace ZK::CharacterSystem {

// A value that grows with a level from 1 up to MaxLevel, for cards whose
// strength grows with their level. Levels outside the range are clamped
// into it by GetValue and rejected by TryGetValue.
template <class T>
class IStat {
 public:
  virtual ~IStat() = default;
  virtual std::int32_t MaxLevel() const = 0;
  virtual bool HasValueForLevel(std::int32_t level) const = 0;
  virtual T GetValue(std::int32_t level) const = 0;
  virtual bool TryGetValue(std::int32_t level, T& value) const = 0;
};

class IStatFloat {};
class IStatInt {};

template <class T>
class BaseStat : public IStat<T> {
 public:
  bool HasValueForLevel(std::int32_t level) const override { return level > 0 && level <= this->MaxLevel(); }
  bool TryGetValue(std::int32_t level, T& value) const override {
    if (!HasValueForLevel(level)) {
      value = T{};
      return false;
    }
    value = this->GetValue(level);
    return true;
  }
  std::int32_t ClampToOneAndMaxLevel(std::int32_t level) const {
    if (level <= 0) return 1;
    return level > this->MaxLevel() ? this->MaxLevel() : level;
  }
};

// The default of T at index level - 1 of `values`.
template <class T>
class LookupTableStat : public BaseStat<T> {
 public:
  std::vector<T> values;

  template <class V>
  void Fields(V& v) {
    v("values", values);
  }

  std::int32_t MaxLevel() const override { return static_cast<std::int32_t>(values.size()); }
  T GetValue(std::int32_t level) const override {
    if (values.empty()) return T{};
    return values[static_cast<std::size_t>(this->ClampToOneAndMaxLevel(level) - 1)];
  }
};

}  // namespace ZK::CharacterSystem

namespace ZK::CharacterSystem::Stats {

// baseValue + addPerLevel x (level - 1).
class LinearStat : public BaseStat<float>, public IStatFloat {
 public:
  // Editor headings of the fields.
  static constexpr const char* HEADING = "Linear Formula";
  static constexpr const char* SUB_HEADING = "Linear Formula/_";

  float baseValue = 0.0f;
  float addPerLevel = 0.0f;
  std::int32_t maxLevel = 0;

  template <class V>
  void Fields(V& v) {
    v("baseValue", baseValue);
    v("addPerLevel", addPerLevel);
    v("maxLevel", maxLevel);
  }

  std::int32_t MaxLevel() const override { return maxLevel; }
  float GetValue(std::int32_t level) const override;
};

// baseValue x multiplier ^ (level - 1) in single precision, optionally
// rounded to a whole number (an exact half to the even neighbour).
class ExponentialStat : public BaseStat<float>, public IStatFloat {
 public:
  float baseValue = 0.0f;
  float multiplier = 1.0f;
  std::int32_t maxLevel = 0;
  bool roundValues = false;

  template <class V>
  void Fields(V& v) {
    v("baseValue", baseValue);
    v("multiplier", multiplier);
    v("maxLevel", maxLevel);
    v("roundValues", roundValues);
  }

  std::int32_t MaxLevel() const override { return maxLevel; }
  float GetValue(std::int32_t level) const override;
};

// `range` at the curve's value for level / maxLevel, clamped into [0, 1].
class CurvedStat : public BaseStat<float>, public IStatFloat {
 public:
  MinMaxFloat range;
  std::int32_t maxLevel = 0;
  engine::AnimationCurve curve;

  template <class V>
  void Fields(V& v) {
    v("range", range);
    v("maxLevel", maxLevel);
    v("curve", curve);
  }

  std::int32_t MaxLevel() const override { return maxLevel; }
  float GetValue(std::int32_t level) const override;
};

class FloatLookupTableStat : public LookupTableStat<float>, public IStatFloat {};

}  // namespace ZK::CharacterSystem::Stats
