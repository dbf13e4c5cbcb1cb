#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/collections/UniqueID.h"
#include "engine/asset/Fields.h"
#include "gameplay/run/ports/EconomyPorts.h"

namespace flipride {

class RunState;

// One source of a reward formula's multiplier.
class IRewardMultiplier {
 public:
  virtual ~IRewardMultiplier() = default;
  virtual std::string SourceName() const = 0;
  virtual float End() const = 0;
  virtual bool UseInCalculation(const RunState& state) const = 0;
};

// The summed multipliers of a formula.
class Multipliers {
 public:
  float global = 0.0f;

  template <class V>
  void Fields(V& v) {
    v("global", global);
  }

  Multipliers() = default;
  explicit Multipliers(const IRewardMultiplier& multiplier) : global(multiplier.End()) {}
  void Add(const IRewardMultiplier& multiplier) { global += multiplier.End(); }
};

class BaseRewardMultipliers : public IRewardMultiplier {
 public:
  Multipliers values;

  template <class V>
  void Fields(V& v) {
    v("values", values);
  }

  virtual bool AddToStack() const = 0;
  float End() const override { return values.global; }
};

// A formula of the endless run's rewards: the amount times the world and
// bonus multipliers times `values.global`, rounded half to even.
class EndlessRewardStack : public BaseRewardMultipliers {
 public:
  static constexpr const char* FORMULA_INFOBOX_SCORE_TEXT =
      "The formula currently calculates:\nRunScore * WorldMultiplier * bonusMultiplier * Global = Result";
  static constexpr const char* FORMULA_INFOBOX_CURRENCY_TEXT =
      "The formula currently calculates:\nRunCurrencyCollected * Global = Result";

  // The id of the reward the formula pays (a RewardID's text).
  std::string rewardID;

  template <class V>
  void Fields(V& v) {
    BaseRewardMultipliers::Fields(v);
    v("rewardID", rewardID);
  }

  std::string SourceName() const override { return "Endless Mode"; }
  bool AddToStack() const override { return true; }
  bool UseInCalculation(const RunState&) const override { return true; }

  bool GlobalLow() const { return End() <= 0.00001f; }
  // This stack's End plus that of every present member of `stack` that
  // takes part in `state`'s calculation, in order.
  Multipliers CalculateModifiers(const RunState& state,
                                 const std::vector<std::shared_ptr<IRewardMultiplier>>& stack) const;

  // The amount is the run's score.
  std::optional<RunReward> CreateReward(const RunState& state, float worldMultiplier, float bonusMultiplier) const;
  // None when the rounded result is below 0.
  std::optional<RunReward> CreateReward(const RunState& state, float worldMultiplier, std::int32_t amount,
                                        float bonusMultiplier) const;
};

}  // namespace flipride
