/*
 * Keeps one run's rewards in a replaceable state object and pays them through the reward port at
 * most once per state. SetRewards swaps in a fresh unclaimed state, and Claim grants it and then
 * marks it.
 */
#include "gameplay/run/RunEarnings.h"

#include "core/log/DevLog.h"
#include "gameplay/run/ports/EconomyPorts.h"
#include "gameplay/run/ports/Port.h"

namespace flipride {

bool RunEarningState::HasRewards() const {
  IRunRewards* rewards = Port<IRunRewards>::Current();
  return rewardSet && rewards && rewards->HasRewardList(*rewardSet);
}

void RunEarnings::SetRewards(std::shared_ptr<RewardSet> rewards) {
  if (!rewards) {
    state_.reset();
    return;
  }
  state_ = std::make_shared<RunEarningState>();
  state_->rewardSet = std::move(rewards);
}

void RunEarnings::Claim(const std::string& source) {
  if (!state_ || state_->claimed) return;
  if (state_->rewardSet) {
    IRunRewards* rewards = Port<IRunRewards>::Current();
    if (!rewards) {
      // Left unclaimed so that a later claim, once rewards can be granted,
      // still pays them.
      ZK::DevLog::LogError("RunEarnings", "Run rewards not claimed from {0}: no reward service", source);
      return;
    }
    if (rewards->HasRewardList(*state_->rewardSet)) rewards->Grant(*state_->rewardSet, source);
  }
  // Also reached when the set has no reward list: nothing is granted, yet HasUnclaimedRewards
  // turns false.
  state_->claimed = true;
}

}  // namespace flipride
