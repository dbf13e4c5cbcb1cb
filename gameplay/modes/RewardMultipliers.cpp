/*
 * Sums reward multipliers and turns a score or a given amount into a payable reward. CreateReward
 * applies only this stack's own `values.global`; the sum from CalculateModifiers is a separate
 * result.
 */
#include "gameplay/modes/RewardMultipliers.h"

#include <cmath>
#include <limits>

#include "gameplay/run/RunState.h"

namespace flipride {

Multipliers EndlessRewardStack::CalculateModifiers(const RunState& state,
                                                   const std::vector<std::shared_ptr<IRewardMultiplier>>& stack) const {
  Multipliers result(*this);
  for (const std::shared_ptr<IRewardMultiplier>& member : stack) {
    if (member && member->UseInCalculation(state)) result.Add(*member);
  }
  return result;
}

std::optional<RunReward> EndlessRewardStack::CreateReward(const RunState& state, float worldMultiplier,
                                                          float bonusMultiplier) const {
  const StatisticsTrackerState* stats = state.StatTracker();
  return CreateReward(state, worldMultiplier, stats ? stats->Score() : 0, bonusMultiplier);
}

std::optional<RunReward> EndlessRewardStack::CreateReward(const RunState&, float worldMultiplier, std::int32_t amount,
                                                          float bonusMultiplier) const {
  // With both multipliers and the global at 1, 0.5 and 1, an amount of 5 gives 2.5 and pays 2,
  // while 7 gives 3.5 and pays 4.
  const float value = static_cast<float>(amount) * worldMultiplier * bonusMultiplier * values.global;
  // The default rounding mode takes an exact half to the even neighbour.
  const float rounded = std::nearbyint(value);
  // The negated test also rejects NaN, which fails every comparison.
  if (!(rounded >= 0.0f)) return std::nullopt;
  // As a float the int32 maximum becomes 2147483648, so values equal to it must be capped too,
  // before the cast would overflow.
  const float cap = static_cast<float>(std::numeric_limits<std::int32_t>::max());
  RunReward reward;
  reward.rewardID = ZK::RewardID(rewardID);
  reward.amount = rounded >= cap ? std::numeric_limits<std::int32_t>::max() : static_cast<std::int32_t>(rounded);
  reward.rewardType = RunReward::ENDLESS_REWARD_TYPE;
  return reward;
}

}  // namespace flipride
