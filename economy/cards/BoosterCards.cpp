#include "economy/cards/BoosterCards.h"

#include "core/save/SavedValueCheck.h"
#include "core/time/CurrentTime.h"

namespace flipride {

namespace {
// The record the cards are saved in.
constexpr const char* kRecord = "Cards";
ZK::DateTime Now() { return ZK::NetworkTime::CurrentTime::Utc(); }
}  // namespace

ZK::DateTime BoosterCard::BoosterActivationTime() const {
  return SaveData() ? SaveData()->boosterActivationTime : ZK::DateTime();
}

ZK::DateTime BoosterCard::CooldownExpirationTime() const {
  return SaveData() ? SaveData()->cooldownExpirationTime : ZK::DateTime();
}

// A stored time after now (a damaged save, a clock set back) would keep the
// booster running or cooling down for as long, and one at the calendar's end
// has no end at all: the active period counts from now, and a cooldown ends
// at most one cooldown from now.
void BoosterCard::CheckStoredTimes() {
  BoosterCardSaveData* data = SaveData();
  if (!data) return;
  using ZK::SaveSystem::SavedValueCheck;
  const ZK::DateTime now = Now();
  const std::string card = ZK::CardSystem::CardIDName(ID());
  bool changed = SavedValueCheck::Clamp(kRecord, card + ".boosterActivationTime", data->boosterActivationTime,
                                        ZK::DateTime::MinValue, now);
  changed |= SavedValueCheck::Clamp(kRecord, card + ".cooldownExpirationTime", data->cooldownExpirationTime,
                                    ZK::DateTime::MinValue, now.AddClamped(Asset()->boosterCooldown.Value()));
  if (changed) SetDirty();
}

ZK::TimeSpan BoosterCard::BoosterTimeLeft() {
  if (Total() == 0) return ZK::TimeSpan();
  CheckStoredTimes();
  const ZK::TimeSpan active = Asset()->boosterDuration.Value() * static_cast<double>(Total());
  const ZK::TimeSpan left = (SaveData()->boosterActivationTime + active) - Now();
  if (left <= ZK::TimeSpan()) ConsumeCard();
  return left;
}

bool BoosterCard::IsOnCooldown() {
  if (BoosterTimeLeft() > ZK::TimeSpan()) return true;
  if (!SaveData()) return false;
  CheckStoredTimes();
  return Now() < SaveData()->cooldownExpirationTime;
}

bool BoosterCard::ConsumeCard() {
  if (!SaveData() || Total() == 0) return false;
  SaveData()->total = 0;
  SaveData()->cooldownExpirationTime = Now() + Asset()->boosterCooldown.Value();
  SetDirty();
  return true;
}

std::uint32_t BoosterCard::Add(std::uint32_t amount, const std::string& source) {
  const std::uint64_t before = Total();
  const std::uint32_t added = BaseGameCard::Add(amount, source);
  if (before == 0) {
    SaveData()->boosterActivationTime = Now();
    SetDirty();
  }
  return added;
}

BoosterCardCollection::~BoosterCardCollection() {
  if (instance_ == this) instance_ = nullptr;
}

}  // namespace flipride
