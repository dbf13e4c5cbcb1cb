#pragma once

#include <cstdint>
#include <string>

#include "core/events/EventAction.h"
#include "economy/cards/CardRarity.h"

namespace engine {
class Asset;
}

namespace flipride {

// The lifetime run counters that the card milestones read and mark.
class ICardRunsTracker {
 public:
  virtual ~ICardRunsTracker() = default;
  virtual std::int32_t MinutesPlayed() const = 0;
  // True for every rarity other than Rare, Epic and Legendary.
  virtual bool HasAlreadySentAnalyticsEventForAllItemRarity(ZK::CardSystem::CardRarity rarity) const = 0;
  virtual void SetAnalyticsEventsSentForAllItemWithRarity(ZK::CardSystem::CardRarity rarity) = 0;
  // The tracker's stored record could not be read at the last load, so its
  // sent flags started over.
  virtual bool LostItsRecord() const = 0;
};

// What the cards read of gameplay, installed through Port<ICardGameplay> by
// the game's wiring. Absent, the cards see only the first world, no run
// events and no runs tracker.
class ICardGameplay {
 public:
  virtual ~ICardGameplay() = default;
  // The 0-based index of the highest unlocked world.
  virtual std::int32_t HighestUnlockedWorld() const = 0;
  // The run-finished event of the run asset; null when the asset is none.
  virtual ZK::EventAction* RunFinished(engine::Asset* runState) const = 0;
  // The runs tracker of the run asset; null when it has none.
  virtual ICardRunsTracker* RunsTracker(engine::Asset* runState) const = 0;
};

// The card analytics of the analytics facade, installed through
// Port<ICardAnalytics> by the game's wiring.
class ICardAnalytics {
 public:
  virtual ~ICardAnalytics() = default;
  virtual void SendRarityUnlocked(ZK::CardSystem::CardRarity rarity) = 0;
  // The card's type and id names, then the ranks unlocked over the five
  // cosmetic collections.
  virtual void SendItemUnlocked(const std::string& cardTypeName, const std::string& cardIdName,
                                std::int32_t totalItemsUnlocked) = 0;
  virtual void SendRankCardMaxed() = 0;
  virtual void SendFirstBikeUnlocked(const std::string& bikeId) = 0;
  virtual void SendUnlockedFirstRarity(ZK::CardSystem::CardRarity rarity, std::int32_t minutesPlayed) = 0;
  virtual void SendAllItemsAtLeastWithRarity(ZK::CardSystem::CardRarity rarity, std::int32_t minutesPlayed) = 0;
  virtual void SendAllItemsUnlocked(std::int32_t minutesPlayed) = 0;
  // The analytics A/B-dimension component is present (the stored
  // requirement table then follows the current one).
  virtual bool HasGameDimensionHandler() const = 0;
};

}  // namespace flipride
