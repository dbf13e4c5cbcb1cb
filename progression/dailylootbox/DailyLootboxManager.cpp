/*
 * Runs a lootbox that grows with the flips landed during a local calendar day and becomes
 * claimable when the day changes. Jumps add experience to the saved day; the second ticker and
 * start-up check for the roll-over, which moves that experience into a waiting slot and starts
 * again from zero. Level and progress are derived from whichever of the two amounts is current,
 * and claiming queues the box for its level. Without save data the queries fall back to defaults
 * and the changes do nothing.
 */
#include "progression/dailylootbox/DailyLootboxManager.h"

#include "core/save/SavedValueCheck.h"
#include "core/time/DeviceClock.h"
#include "core/util/Port.h"
#include "gameplay/run/RunState.h"
#include "progression/dailylootbox/DailyLootboxPorts.h"
#include "progression/ticker/SecondTicker.h"

namespace flipride {

ZK::DateTime DailyLootboxManager::Now() { return ZK::DeviceClock::UtcNow().ToLocalTime(); }

void DailyLootboxManager::Awake() {
  SetInstance(this);
  // An unset day becomes today before CheckState runs; otherwise a new save would look like a past
  // day and yield a box at once.
  if (saveData && saveData->Day() == ZK::DateTime::MinValue) saveData->SetDay(Today());
  CheckStoredDay();
  CheckState();
  if (runState) {
    runState->jumpCompleted.AddListener(ZK::Callback<JumpData>{this, &DailyLootboxManager::OnProgressChanged});
    subscribed_ = true;
  }
  // Taken after the roll-over check, which may have changed the experience the level is based on.
  lastLevel_ = GetCurrentLevel();
  if (ISecondTicker* ticker = Port<ISecondTicker>::Current()) {
    ticker->AddTick({this, &DailyLootboxManager::Tick});
    ticking_ = true;
  }
}

void DailyLootboxManager::OnDestroy() {
  if (subscribed_ && runState) {
    runState->jumpCompleted.RemoveListener(ZK::Callback<JumpData>{this, &DailyLootboxManager::OnProgressChanged});
  }
  subscribed_ = false;
  // The flag limits removal to a tick that Awake really added, and the ticker itself may be gone
  // by now.
  if (ISecondTicker* ticker = Port<ISecondTicker>::Current(); ticker && ticking_) {
    ticker->RemoveTick({this, &DailyLootboxManager::Tick});
  }
  ticking_ = false;
  ReleaseInstance(this);
}

void DailyLootboxManager::Tick() {
  // The stored day is corrected first, because the time left is computed from it.
  CheckStoredDay();
  if (TimeLeftToClaim().Ticks() <= 0) CheckState();
}

// A stored day after today (a damaged save, a clock set back) would hold the
// box until that day, and one at the calendar's end has no next day at all:
// the box counts from today instead.
void DailyLootboxManager::CheckStoredDay() {
  if (!saveData) return;
  ZK::DateTime day = saveData->Day();
  if (ZK::SaveSystem::SavedValueCheck::Clamp(saveData->SaveDataKey(), "day",
                                             day, ZK::DateTime::MinValue, Today()))
    saveData->SetDay(day);
}

std::uint32_t DailyLootboxManager::XP() const {
  if (!saveData) return 0;
  // A waiting box hides today's progress: with 30 waiting and 5 earned today this returns 30 until
  // the waiting flag is cleared, then 5.
  return saveData->HasLastLootboxToClaim() ? saveData->LastLootboxXP() : saveData->XP();
}

std::int32_t DailyLootboxManager::GetCurrentLevel() const {
  const std::uint32_t xp = XP();
  // Searches from the top for the highest level whose running total is covered. Needs of 0, 10 and
  // 20 give totals of 0, 10 and 30, so 25 experience is level 1.
  for (std::int32_t level = MaxLevel(); level >= 0; --level) {
    if (xp >= GetTotalXpNeededForLevel(level)) return level;
  }
  return 0;
}

std::uint32_t DailyLootboxManager::GetXpNeededForLevel(std::int32_t level) const {
  if (level < 0 || level > MaxLevel()) return 0;
  return lootboxXpDefinitions[static_cast<std::size_t>(level)].xpNeeded;
}

std::uint64_t DailyLootboxManager::GetTotalXpNeededForLevel(std::int32_t level) const {
  // Summed in 64 bits, so that several large 32-bit needs cannot wrap and make a high level look
  // cheap.
  std::uint64_t total = 0;
  for (std::int32_t i = 0; i <= level && i <= MaxLevel(); ++i) total += GetXpNeededForLevel(i);
  return total;
}

// A first level that needs experience leaves the bar undefined below it;
// it then reads as empty rather than wrapping round.
std::pair<std::uint32_t, std::uint32_t> DailyLootboxManager::GetCurrentProgress() const {
  const std::int32_t level = GetCurrentLevel();
  // At the top level both numbers are equal, which reads as a full bar.
  if (level >= MaxLevel()) return {GetXpNeededForLevel(level), GetXpNeededForLevel(level)};
  const std::uint64_t reached = GetTotalXpNeededForLevel(level);
  const std::uint32_t current = XP() >= reached ? static_cast<std::uint32_t>(XP() - reached) : 0u;
  // With needs of 0, 10 and 20, 25 experience gives 15 out of 20.
  return {current, GetXpNeededForLevel(level + 1)};
}

std::string DailyLootboxManager::GetLootbox(std::int32_t level) const {
  if (level < 0 || level > MaxLevel()) return {};
  const std::string& id = lootboxXpDefinitions[static_cast<std::size_t>(level)].lootbox;
  const ILootboxInbox* inbox = Port<ILootboxInbox>::Current();
  // An id the inbox does not know gives an empty string, as does a missing inbox; TryClaim relies
  // on this to queue nothing.
  return inbox && inbox->HasLootbox(id) ? id : std::string();
}

std::string DailyLootboxManager::GetNextLootbox() const {
  const std::int32_t level = GetCurrentLevel();
  return GetLootbox(level >= MaxLevel() ? level : level + 1);
}

bool DailyLootboxManager::HasLootboxToClaim() const { return saveData && saveData->HasLastLootboxToClaim(); }

void DailyLootboxManager::SetHasLootboxToClaim(bool value) {
  if (saveData) saveData->SetHasLastLootboxToClaim(value);
}

ZK::TimeSpan DailyLootboxManager::TimeLeftToClaim() const {
  const ZK::DateTime day = saveData ? saveData->Day() : Today();
  // The saved day is relabelled as local without shifting its clock value, to match Now(). At
  // 23:00 on that day one hour is left, and past midnight the result is negative.
  return ZK::DateTime::SpecifyKind(day, ZK::DateTimeKind::Local).AddDays(1) - Now();
}

bool DailyLootboxManager::ChangedDay() const { return saveData && Today() > saveData->Day(); }

std::int32_t DailyLootboxManager::LastSeenLevel() const { return saveData ? saveData->LastSeenLevel() : 0; }

void DailyLootboxManager::SetLastSeenLootboxAnimation() {
  if (saveData) saveData->SetLastSeenLevel(GetCurrentLevel());
}

void DailyLootboxManager::CheckState() {
  if (!ChangedDay()) return;
  // Storing today first makes ChangedDay false, so a listener that leads back here cannot roll
  // over twice. Several missed days also count as one roll-over.
  saveData->SetDay(Today());
  // Copied before the reset below, which would otherwise lose it. A box still waiting from an
  // earlier day is overwritten, since there is one slot.
  saveData->SetLastLootboxXP(saveData->XP());
  saveData->SetXP(0);
  saveData->SetHasLastLootboxToClaim(true);
  onCanClaim.Raise();
}

// A jump landed after midnight but before the tick belongs to no day yet:
// the roll-over comes first.
void DailyLootboxManager::OnProgressChanged(JumpData jump) {
  if (!saveData || ChangedDay()) return;
  const std::int32_t flips = jump.TotalFlips();
  if (flips <= 0) return;
  // A perfect landing doubles the gain: three flips give 6 instead of 3.
  const std::uint64_t gain = static_cast<std::uint64_t>(flips) * (jump.perfect ? 2u : 1u);
  const std::uint64_t xp = saveData->XP() + gain;
  // The 64-bit sum is capped, so experience stays at the maximum instead of wrapping to a small
  // number.
  saveData->SetXP(xp > UINT32_MAX ? UINT32_MAX : static_cast<std::uint32_t>(xp));
  const std::int32_t level = GetCurrentLevel();
  if (level == lastLevel_) return;
  lastLevel_ = level;
  onLeveledUp.Raise();
}

void DailyLootboxManager::TryClaim() {
  if (!HasLootboxToClaim()) return;
  // Read before Claim, while the waiting flag still makes the level come from the waiting box and
  // not from today's experience.
  const std::string box = GetLootbox(GetCurrentLevel());
  if (ILootboxInbox* inbox = Port<ILootboxInbox>::Current(); inbox && !box.empty()) inbox->AddToQueue(box, PLACEMENT);
  saveData->Claim();
  onClaimed.Raise();
}

}  // namespace flipride
