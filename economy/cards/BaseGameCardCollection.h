#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/save/SavedValueCheck.h"
#include "economy/cards/BaseCardCollection.h"
#include "economy/cards/RankCardTypes.h"

namespace flipride {

// The collection queries over rank cards that the card service, the world
// map and the analytics run over the five cosmetic collections alike.
class ICosmeticCardCollection {
 public:
  virtual ~ICosmeticCardCollection() = default;

  // 4 for each card of the world that is not limited.
  virtual std::int32_t GetRanksAvailableInWorld(std::int32_t worldID) const = 0;
  // Over the usable cards of the world, their highest rank + 1.
  virtual std::int32_t GetRanksUnlockedInWorld(std::int32_t worldID) const = 0;
  virtual std::int32_t GetRanksUnlockedGlobal() const = 0;
  virtual std::int32_t GetTypesUnlockedInWorld(std::int32_t worldID) const = 0;
  virtual bool IsAllCardsInCollectionUnlocked() const = 0;
  virtual bool IsAllCardsInCollectionOfAtLeastRarity(CardSystem::CardRarity rarity) const = 0;
  // Re-maps every owned card's copies from the old requirement table to the
  // new one so that it keeps its rank and its progress within the rank.
  virtual void AdjustCardAmount(const std::vector<std::uint32_t>& newCardRequirement,
                                const std::vector<std::uint32_t>& oldCardRequirement) = 0;
  // Brings every stored shown rank into the ranks its card has reached, one
  // line for each one changed; `record` names the save record in the line.
  virtual void ClampStoredRanks(const std::string& record) = 0;
};

// The requirement upgrade's arithmetic.
struct CardRequirementUpgrade {
  // Walks `table` from the start while the copies left cover the step: the
  // steps covered, and in `left` the copies beyond them (0 once the whole
  // table is covered).
  static std::size_t StepsCovered(std::uint64_t total, const std::vector<std::uint32_t>& table, std::uint64_t& left);
  // The copies under the new table for `total` under the old one; `steps`
  // receives the steps the old table covered.
  static std::uint64_t NewTotal(std::uint64_t total, const std::vector<std::uint32_t>& newTable,
                                const std::vector<std::uint32_t>& oldTable, std::size_t& steps);
};

// The base of the five cosmetic collections (all of rank cards).
template <class TAsset, class TSaveData, class TCard>
class BaseGameCardCollection : public CardSystem::BaseCardCollection<TAsset, TSaveData, TCard>,
                               public ICosmeticCardCollection {
  using Base = CardSystem::BaseCardCollection<TAsset, TSaveData, TCard>;

 public:
  using Base::Base;

  std::vector<TCard*> GetAllUsableCards() const {
    return this->GetCollection([](const TCard& card) { return card.IsUsable(); });
  }
  bool IsAllCardsInCollectionUnlocked() const override {
    return this->GetCollection([](const TCard& card) { return !card.IsUsable(); }).empty();
  }
  bool IsAllCardsInCollectionOfAtLeastRarity(CardSystem::CardRarity rarity) const override {
    return this->GetCollection([rarity](const TCard& card) { return card.Rarity() < rarity; }).empty();
  }

  std::int32_t GetRanksAvailableInWorld(std::int32_t worldID) const override {
    return IRankCard::RANK_COUNT *
           Count([worldID](const TCard& card) { return card.UnlocksInWorldID() == worldID && !card.IsLimited(); });
  }
  std::int32_t GetRanksUnlockedInWorld(std::int32_t worldID) const override {
    return SumOfRanks([worldID](const TCard& card) { return card.UnlocksInWorldID() == worldID; });
  }
  std::int32_t GetRanksUnlockedGlobal() const override {
    return SumOfRanks([](const TCard&) { return true; });
  }
  std::int32_t GetTypesUnlockedInWorld(std::int32_t worldID) const override {
    return Count([worldID](const TCard& card) { return card.IsUsable() && card.UnlocksInWorldID() == worldID; });
  }

  void AdjustCardAmount(const std::vector<std::uint32_t>& newCardRequirement,
                        const std::vector<std::uint32_t>& oldCardRequirement) override {
    for (TCard* card : this->GetCollection()) {
      if (!card->HasSaveData()) continue;
      std::size_t steps = 0;
      const std::uint64_t total =
          CardRequirementUpgrade::NewTotal(card->Total(), newCardRequirement, oldCardRequirement, steps);
      card->SaveData()->total = total;
      std::uint64_t left = 0;
      const std::size_t newSteps = CardRequirementUpgrade::StepsCovered(total, newCardRequirement, left);
      for (std::size_t rank = steps; rank < newSteps; ++rank) card->SetUnseen(static_cast<std::int32_t>(rank), true);
    }
    this->SetDirty();
  }

  void ClampStoredRanks(const std::string& record) override {
    for (TCard* card : this->GetCollection()) {
      if (!card->HasSaveData()) continue;
      const std::string field = CardSystem::CardIDName(card->ID()) + ".rank";
      if (ZK::SaveSystem::SavedValueCheck::Clamp(record, field, card->SaveData()->rank, 0, card->HighestUnlockedRank()))
        this->SetDirty();
    }
  }

 private:
  template <class P>
  std::int32_t Count(P predicate) const {
    return static_cast<std::int32_t>(this->GetCollection(predicate).size());
  }
  template <class P>
  std::int32_t SumOfRanks(P predicate) const {
    std::int32_t sum = 0;
    for (TCard* card : this->GetCollection()) {
      if (card->IsUsable() && predicate(*card)) sum += card->HighestUnlockedRank() + 1;
    }
    return sum;
  }
};

}  // namespace flipride
