/*
 * Answers the daily bonus questions by comparing the saved claim time with UTC dates, so the hour
 * of a claim does not matter.
 */
#include "gameplay/modes/BonusModeSettings.h"

#include "core/time/TimeChecking.h"
#include "gameplay/run/ports/EconomyPorts.h"
#include "gameplay/run/ports/Port.h"
#include "gameplay/run/ports/ProgressionPorts.h"

namespace flipride {

ZK::DateTime BonusModeSettings::LastClaimed() const {
  BonusModeSaveDataHandler* state = bonusModeState.Get();
  return state ? state->GetLastClaimedTimeUTC() : ZK::DateTime::MinValue;
}

bool BonusModeSettings::IsDailyBonusClaimed() const { return LastClaimed().Date() == ZK::TimeChecking::Utc().Date(); }

bool BonusModeSettings::IsNotOnCooldown() const {
  if (!ZK::TimeChecking::IsTimeValid()) return false;
  // A claim at 23:59 is off cooldown two minutes later, at 00:01 of the next date.
  return LastClaimed().Date() < ZK::TimeChecking::Utc().Date();
}

ZK::TimeSpan BonusModeSettings::TimeTillBonusReset() const {
  const ZK::DateTime now = ZK::TimeChecking::Utc();
  // At 22:30 the result is 1 hour 30 minutes.
  return now.Date().AddDays(1) - now;
}

bool BonusModeSettings::ShouldShowBonusLetterButton() const {
  if (!IsBonusUnlocked()) return false;
  // The smallest date means never claimed; after a first claim the button no longer depends on
  // held letters.
  if (LastClaimed() > ZK::DateTime::MinValue) return true;
  const IBonusLetterWallet* wallet = Port<IBonusLetterWallet>::Current();
  const std::optional<std::int32_t> letters = wallet ? wallet->BonusLetterBalance() : std::nullopt;
  return letters.value_or(0) >= 1;
}

bool BonusModeSettings::IsBonusUnlocked() {
  const IPlayerRank* rank = Port<IPlayerRank>::Current();
  return rank == nullptr || rank->IsBonusUnlocked();
}

}  // namespace flipride
