#pragma once

#include <memory>
#include <string>

namespace flipride {

class RewardSet;

// One run's rewards and whether they were claimed.
struct RunEarningState {
  bool claimed = false;
  std::shared_ptr<RewardSet> rewardSet;

  const RewardSet* Rewards() const { return rewardSet.get(); }
  // The set and its reward list exist.
  bool HasRewards() const;
};

// The rewards of the last run, kept across the return to the menu until the
// menu (or an auto-claiming mode) claims them. Granting goes through the
// IRunRewards port.
class RunEarnings {
 public:
  // With a set, a fresh unclaimed state; without, nothing to claim.
  void SetRewards(std::shared_ptr<RewardSet> rewards);
  bool HasUnclaimedRewards() const { return state_ && !state_->claimed; }
  // Null without a state.
  const RewardSet* Rewards() const { return state_ ? state_->Rewards() : nullptr; }
  const RunEarningState* State() const { return state_.get(); }
  // Grants every present reward once, tagged with `source`.
  void Claim(const std::string& source);

 private:
  std::shared_ptr<RunEarningState> state_;
};

}  // namespace flipride
