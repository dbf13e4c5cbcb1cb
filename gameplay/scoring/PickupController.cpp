/*
 * Routes each pickup's amount to the run's statistics by currency type, and plays a gem sound for
 * soft currency. Without a run or its statistics the amount is dropped, but the gem sound still
 * plays.
 */
#include "gameplay/scoring/PickupController.h"

#include <algorithm>

#include "core/util/ArgumentException.h"
#include "engine/loop/Time.h"
#include "gameplay/run/RunState.h"

namespace flipride {

void PickupController::ProcessCurrencyPickup(CurrencyType type, std::int32_t amount) {
  switch (type) {
    case CurrencyType::Soft:
      HandleSoftCurrencyPickup(amount);
      return;
    case CurrencyType::Hard:
      HandleHardCurrencyPickup(amount);
      return;
    case CurrencyType::Bonus:
      HandleBonusCurrencyPickup(amount);
      return;
    case CurrencyType::Star:
    case CurrencyType::Ticket:
      break;
  }
  throw ZK::ArgumentException("currencyType Is an unknown currency type to PickupController.", "type");
}

void PickupController::ProcessRoadPickup(CurrencyType type, std::int32_t amount) {
  // Goes first because it throws for unsupported types, before any road gems are counted. A soft
  // gem is thus added to both the soft currency and the road gems.
  ProcessCurrencyPickup(type, amount);
  if (type != CurrencyType::Soft) return;
  if (StatisticsTrackerState* stats = runState ? runState->StatTracker() : nullptr) stats->AddRoadGems(amount);
}

void PickupController::HandleSoftCurrencyPickup(std::int32_t amount) {
  // PlayNextGemSound adds one before playing, so -1 makes the first entry sound next.
  if (engine::Time::realtimeSinceStartup() >= lastSoftCurrencyTime + pitchResetTime) lastSoftCurrencyCount = -1;
  if (StatisticsTrackerState* stats = runState ? runState->StatTracker() : nullptr) stats->AddSoftCurrency(amount);
  PlayNextGemSound();
  // Stamped on every gem, so the pause is measured from the latest gem, not from the start of the
  // series.
  lastSoftCurrencyTime = engine::Time::realtimeSinceStartup();
}

// An empty list has no entry to play: the gem stays silent rather than
// reading before the list.
void PickupController::PlayNextGemSound() {
  if (softCurrencySounds.empty()) return;
  const auto last = static_cast<std::int32_t>(softCurrencySounds.size()) - 1;
  // With three sounds, quick gems after a reset play 0, 1, 2, 2. The clamp also keeps the index
  // valid if the list is shorter than before.
  lastSoftCurrencyCount = std::clamp(lastSoftCurrencyCount + 1, 0, last);
  PlayerAudio::Play(softCurrencySounds[static_cast<std::size_t>(lastSoftCurrencyCount)]);
}

void PickupController::HandleHardCurrencyPickup(std::int32_t amount) {
  if (StatisticsTrackerState* stats = runState ? runState->StatTracker() : nullptr) stats->AddHardCurrency(amount);
}

void PickupController::HandleBonusCurrencyPickup(std::int32_t amount) {
  if (StatisticsTrackerState* stats = runState ? runState->StatTracker() : nullptr) {
    stats->AddBonusLetterCurrency(amount);
  }
}

}  // namespace flipride
