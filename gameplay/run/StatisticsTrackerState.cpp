/*
 * Adds up what happens during one run. Jump figures arrive through the jumpCompleted event of the
 * RunState given to Start, while scores, currencies, revives and penalties are pushed in by direct
 * calls. The currency and revive methods change their sum first and then raise an event with the
 * new value.
 */
#include "gameplay/run/StatisticsTrackerState.h"

#include "gameplay/run/RunState.h"
#include "gameplay/run/ports/EconomyPorts.h"
#include "gameplay/run/ports/Port.h"

namespace flipride {

StatisticsTrackerState::~StatisticsTrackerState() { Stop(); }

// Stopping first keeps a repeated Start from registering twice and counting each jump double.
void StatisticsTrackerState::Start(RunState& runState) {
  Stop();
  listeningTo_ = &runState;
  runState.jumpCompleted.AddListener(ZK::Callback<JumpData>{this, &StatisticsTrackerState::OnJumpCompleted});
}

void StatisticsTrackerState::Stop() {
  if (!listeningTo_) return;
  listeningTo_->jumpCompleted.RemoveListener(ZK::Callback<JumpData>{this, &StatisticsTrackerState::OnJumpCompleted});
  listeningTo_ = nullptr;
}

void StatisticsTrackerState::OnJumpCompleted(JumpData jump) {
  jumpData_.airtime += jump.airtime;
  jumpData_.flips.forwardFlips += jump.flips.forwardFlips;
  jumpData_.flips.backwardFlips += jump.flips.backwardFlips;
  jumpData_.flips.AddFlipCount(jump.TotalFlips());
  ++jumps_;
  if (jump.perfect) ++perfectLandings_;
}

std::int32_t StatisticsTrackerState::AddScore(std::int32_t add) {
  score_ += add;
  // Frozen from the first AddRevive on: 100 points, a revive, then 50 more leave score_ at 150 and
  // this at 100.
  if (revives_ == 0) scoreBeforeRevive_ += add;
  return score_;
}

void StatisticsTrackerState::AddSoftCurrency(std::int32_t amount) {
  softCurrency_ += amount;
  OnSoftCurrencyChanged.Raise(softCurrency_);
}

void StatisticsTrackerState::AddHardCurrency(std::int32_t amount) {
  hardCurrency_ += amount;
  OnHardCurrencyChanged.Raise(hardCurrency_);
}

void StatisticsTrackerState::AddBonusLetterCurrency(std::int32_t amount) {
  bonusLetterCurrency_ += amount;
  // Unlike the other two currency events, this one carries the wallet's letters as well.
  OnBonusCurrencyChanged.Raise(BonusLetterCurrencyTotal());
}

std::int32_t StatisticsTrackerState::BonusLetterCurrencyTotal() const {
  if (IBonusLetterWallet* wallet = Port<IBonusLetterWallet>::Current()) {
    if (auto held = wallet->BonusLetterBalance()) return bonusLetterCurrency_ + *held;
  }
  return bonusLetterCurrency_;
}

void StatisticsTrackerState::AddRevive(std::shared_ptr<ReviveQualificationData> qualification) {
  lastReviveQualification_ = std::move(qualification);
  ++revives_;
}

void StatisticsTrackerState::AddReviveClaimResult(bool didClaim, float dismissTime) {
  if (didClaim) {
    ++revivesClaimed_;
    // The event carries the count that AddRevive raised, so AddRevive has to run before this for
    // the number to include the current revive.
    OnReviveAcomplished.Raise(revives_);
  }
  lastReviveDismissTime_ = dismissTime;
}

void StatisticsTrackerState::AddDistancePenalty(float penalty) {
  if (penalty > 0.0f) distancePenalty_ += penalty;
}

}  // namespace flipride
