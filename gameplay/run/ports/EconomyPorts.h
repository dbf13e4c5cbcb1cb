#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/collections/UniqueID.h"
#include "core/events/EventAction.h"
#include "core/values/CurrencyType.h"
#include "engine/asset/Fields.h"

namespace flipride {

class RewardSet;

// The economy's card kinds; each value is also the base of the kind's id
// range. The collection screen's camera maps are keyed by it.
enum class CardType : std::int32_t {
  Invalid = 0,
  Currency = 1,
  Consumable = 2,
  Vehicle = 10000,
  VehicleColor = 20000,
  VehicleTrail = 30000,
  VehicleDeath = 31000,
  VehicleLanding = 32000,
  Booster = 40000,
};
ENGINE_ENUM_NAMES(CardType, Invalid, Currency, Consumable, Vehicle, VehicleColor, VehicleTrail, VehicleDeath,
                  VehicleLanding, Booster)

// Grants the reward sets that runs earn (the reward definitions' own
// GetRewards, in list order).
class IRunRewards {
 public:
  virtual ~IRunRewards() = default;
  // The set holds a reward list (which may still have absent entries).
  virtual bool HasRewardList(const RewardSet& rewards) const = 0;
  virtual void Grant(const RewardSet& rewards, const std::string& source) = 0;
};

// One reward of a run as gameplay hands it to the economy.
struct RunReward {
  // The menu's place for endless rewards.
  static constexpr std::int32_t ENDLESS_REWARD_TYPE = 0;

  ZK::RewardID rewardID;
  std::int32_t amount = 0;
  std::string extraData;
  // Set: a directed reward that the menu flies to this place; absent: a
  // plain reward.
  std::optional<std::int32_t> rewardType;
};

// Makes the economy's reward sets from gameplay's rewards.
class IRunRewardFactory {
 public:
  virtual ~IRunRewardFactory() = default;
  virtual std::shared_ptr<RewardSet> MakeRewardSet(const std::vector<RunReward>& rewards) = 0;
  // The reward id of the bonus-letter currency.
  virtual ZK::RewardID BonusLetterRewardID() const = 0;
  // The reward id of a currency (the bonus ride pays soft and hard currency).
  virtual ZK::RewardID CurrencyRewardID(CurrencyType type) const = 0;
};

// The wallet's bonus letters.
class IBonusLetterWallet {
 public:
  virtual ~IBonusLetterWallet() = default;
  // Absent while no currency service exists.
  virtual std::optional<std::int32_t> BonusLetterBalance() const = 0;
};

// Spends the wallet's bonus letters: a bonus ride uses all of them up.
class IBonusLetterSpending {
 public:
  virtual ~IBonusLetterSpending() = default;
  // Every held letter, reported under `placement`; nothing when none is held.
  virtual void SpendAllBonusLetters(const std::string& placement) = 0;
};

// What an unlock reward carries, as the worlds read it.
struct UnlockRewardGrant {
  // 1 = a world unlock; other kinds are ignored by the worlds.
  std::int32_t unlockType = 0;
  std::int32_t worldID = 0;
  std::int32_t slotID = 0;

  static constexpr std::int32_t WorldUnlock = 1;
};

// Raised each time an unlock reward is granted; the economy forwards its
// own event here.
struct UnlockRewards {
  static inline ZK::EventActionOf<UnlockRewardGrant> UnlockRewardGiven;
};

// The cosmetic card collections' ranks of one world, summed over the five
// collections.
class ICardRankProgress {
 public:
  virtual ~ICardRankProgress() = default;
  virtual std::int32_t GetRanksAvailableInWorld(std::int32_t worldID) const = 0;
  virtual std::int32_t GetRanksUnlockedInWorld(std::int32_t worldID) const = 0;
};

}  // namespace flipride
