#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/collections/UniqueID.h"
#include "core/events/EventAction.h"
#include "core/values/CardRarity.h"
#include "core/values/CardType.h"
#include "core/values/CurrencyType.h"
#include "engine/asset/Fields.h"

namespace engine {
class GameObject;
class Material;
}  // namespace engine

namespace flipride {

class RewardSet;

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

// A cosmetic card as the bike uses it: the rank in use and the item of a
// rank (each kind says what its item is).
template <class Item>
class ICosmeticCard {
 public:
  virtual ~ICosmeticCard() = default;
  virtual std::int32_t CurrentRank() const = 0;
  virtual Item* GetItem(std::int32_t rank) const = 0;
};
// Items: the root of a vehicle model template (a PlayerVehicle).
using IVehicleCard = ICosmeticCard<engine::GameObject>;
// Items: the material that colours the bike and its explosion.
using IVehicleColorCard = ICosmeticCard<engine::Material>;
// Items: the root of a trail template (a TrailEffect).
using IVehicleTrailCard = ICosmeticCard<engine::GameObject>;
// Items: a particle template.
using IVehicleLandingCard = ICosmeticCard<engine::GameObject>;
using IVehicleDeathCard = ICosmeticCard<engine::GameObject>;

// The equipped cosmetics of the card service; any may be missing.
class IGameCardService {
 public:
  virtual ~IGameCardService() = default;
  virtual const IVehicleCard* SelectedVehicleCard() const = 0;
  virtual const IVehicleColorCard* SelectedColorCard() const = 0;
  virtual const IVehicleLandingCard* SelectedLandingCard() const = 0;
  virtual const IVehicleTrailCard* SelectedTrailCard() const = 0;
  virtual const IVehicleDeathCard* SelectedDeathCard() const = 0;
};

// Raised when the equipped card of a kind changes; the card service
// forwards its own events here.
struct GameCardEvents {
  static inline ZK::EventAction onVehicleChanged;
  static inline ZK::EventAction onColorChanged;
  static inline ZK::EventAction onTrailEffectChanged;
  static inline ZK::EventAction onDeathEffectChanged;
  static inline ZK::EventAction onLandingEffectChanged;
};

}  // namespace flipride
