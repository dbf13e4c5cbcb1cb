#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "core/time/DateTime.h"
#include "core/time/SerializableTimeSpan.h"
#include "core/time/TimeSpan.h"
#include "economy/cards/BaseCardCollection.h"
#include "economy/cards/BaseGameCard.h"
#include "economy/cards/CardIDMath.h"
#include "economy/cards/RankCardTypes.h"

namespace flipride {

// A run booster: one copy buys `boosterDuration` of active time; after the
// booster ends it counts as on cool-down for `boosterCooldown`.
class BoosterCardAsset : public BaseGameCardAsset {
 public:
  ZK::SerializableTimeSpan boosterDuration{0, 0, 30, 0, 0};
  ZK::SerializableTimeSpan boosterCooldown{0, 0, 15, 0, 0};
  // The booster's image while it cannot be used.
  std::string imageDisabled;
  // A localisation term.
  std::string effectDescription;

  template <class V>
  void Fields(V& v) {
    BaseGameCardAsset::Fields(v);
    v("boosterDuration", boosterDuration);
    v("boosterCooldown", boosterCooldown);
    v("imageDisabled", imageDisabled);
    v("effectDescription", effectDescription);
  }

  CardSystem::CardType Type() const override { return CardSystem::CardType::Booster; }
  const std::string& EffectDescription() const { return effectDescription; }
};

// The booster's active period starts at boosterActivationTime (UTC); its
// cool-down ends at cooldownExpirationTime (UTC).
class BoosterCardSaveData : public BaseGameCardSaveData {
 public:
  static constexpr const char* XmlName = "BoosterCardSaveData";

  ZK::DateTime boosterActivationTime;
  ZK::DateTime cooldownExpirationTime;

  template <class V>
  void Fields(V& v) {
    BaseGameCardSaveData::Fields(v);
    v("boosterActivationTime", boosterActivationTime);
    v("cooldownExpirationTime", cooldownExpirationTime);
  }
};

// Copies stack into one longer active period and all end together. Expiry
// is noticed only when the time left is read. Times are the core's current
// UTC time.
class BoosterCard : public BaseGameCard<BoosterCardAsset, BoosterCardSaveData, BoosterCard> {
 public:
  std::uint64_t MaxCards() const override { return std::numeric_limits<std::uint64_t>::max(); }
  std::uint32_t CalculateOverflow(std::uint32_t /*add*/) const override { return 0; }
  std::uint32_t GetDropAmount() const override { return 1; }
  std::uint32_t GetRefundValue() const override { return 0; }

  ZK::DateTime BoosterActivationTime() const;
  ZK::DateTime CooldownExpirationTime() const;
  // Zero without copies; otherwise activation + duration x copies - now. A
  // result of zero or less consumes the copies at once (and is returned).
  ZK::TimeSpan BoosterTimeLeft();
  bool IsOnCooldown();
  // Ends the booster: no copies, the cool-down running from now. False
  // without copies.
  bool ConsumeCard();
  // A first copy starts the active period now; more copies lengthen it.
  std::uint32_t Add(std::uint32_t amount, const std::string& source) override;

 private:
  void CheckStoredTimes();
};

class BoosterCardCollection final
    : public CardSystem::BaseCardCollection<BoosterCardAsset, BoosterCardSaveData, BoosterCard> {
 public:
  BoosterCardCollection() : BaseCardCollection(CardSystem::CardType::Booster) {}
  ~BoosterCardCollection() override;

  static BoosterCardCollection* Instance() { return instance_; }
  bool PreloadCollection() const override { return true; }

 protected:
  void OnInitialize() override { instance_ = this; }

 private:
  static inline BoosterCardCollection* instance_ = nullptr;
};

}  // namespace flipride
