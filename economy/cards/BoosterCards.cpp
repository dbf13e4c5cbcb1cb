#include "economy/cards/BoosterCards.h"

#include "core/time/CurrentTime.h"

namespace flipride {

namespace {
ZK::DateTime Now() { return ZK::NetworkTime::CurrentTime::Utc(); }
}  // namespace

ZK::DateTime BoosterCard::BoosterActivationTime() const {
  return SaveData() ? SaveData()->boosterActivationTime : ZK::DateTime();
}

ZK::DateTime BoosterCard::CooldownExpirationTime() const {
  return SaveData() ? SaveData()->cooldownExpirationTime : ZK::DateTime();
}

ZK::TimeSpan BoosterCard::BoosterTimeLeft() {
  if (Total() == 0) return ZK::TimeSpan();
  const ZK::TimeSpan active = Asset()->boosterDuration.Value() * static_cast<double>(Total());
  const ZK::TimeSpan left = (SaveData()->boosterActivationTime + active) - Now();
  if (left <= ZK::TimeSpan()) ConsumeCard();
  return left;
}

bool BoosterCard::IsOnCooldown() {
  if (BoosterTimeLeft() > ZK::TimeSpan()) return true;
  if (!SaveData()) return false;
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
