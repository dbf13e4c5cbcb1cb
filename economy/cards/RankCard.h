#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/events/EventAction.h"
#include "economy/cards/BaseGameCard.h"
#include "economy/cards/RankCardTypes.h"

namespace flipride {

// The rank arithmetic and the service-side steps of rank cards, outside the
// templates. The copies needed per rank come from the published card
// settings (GameCardSettings::CardsNeeded).
struct RankCardSupport {
  // need(r): the table's entry at r, r clamped into the table.
  static std::uint32_t CardsNeededForRank(std::int32_t rank);
  // total(r) = need(0) + .. + need(r).
  static std::uint64_t TotalCardsNeededForRank(std::int32_t rank);
  // start(r) = total(r) - need(r): the copies at which rank r begins.
  static std::uint64_t TotalStartCardsForRank(std::int32_t rank);
  // The first n of 3, 2, 1 with cards >= start(n + 1); else 0.
  static std::int32_t RankForCards(std::uint64_t cards);
  static IRankCard::CardsRange CardsRangeForCards(std::uint64_t cards);

  // The card is the equipped one of a kind in random-equip mode, which
  // shows its highest rank.
  static bool ShowsHighestRank(CardSystem::CardType type, CardSystem::CardID id);
  static void UnseenStateChanged();
  // The analytics and events of reaching a rank, for the card's state after
  // the change.
  static void NewRank(const CardSystem::ICard& card, const IRankCard& rankCard, std::int32_t newRank);
  // The all-items milestone.
  static void NewUnlock();
  // The all-items-of-a-rarity milestones are sent once per player and their
  // sent flags live in the runs tracker's record: after that record was
  // lost, each milestone the cards already show reached counts as sent, so
  // that the lost record does not send it again. Once the core has loaded.
  static void CountReachedMilestonesAsSent();
  static void LogLockedRank();
};

// A rank card. TAsset is a RankCardAsset<TItem>, TSaveData a
// RankCardSaveData. The copies are capped at the total of the table; the
// shown rank changes only through SetRank.
template <class TAsset, class TSaveData, class TCard, class TItem>
class RankCard : public BaseGameCard<TAsset, TSaveData, TCard>, public IRankCard {
 public:
  // The shown rank changed.
  ZK::EventAction onRankChanged;

  // ---- card ----
  CardSystem::CardRarity Rarity() const override {
    return RARITY_TABLE[static_cast<std::size_t>(std::clamp(HighestUnlockedRank(), 0, MAX_RANK))];
  }
  std::uint64_t MaxCards() const override { return GetTotalCardsNeededForRank(MAX_RANK); }
  bool IsLocked() const override { return !this->HasSaveData(); }
  bool IsUsable() const override { return this->HasSaveData(); }
  bool IsLimited() const override { return this->Asset()->isLimited; }

  // Marks every newly reached rank unseen and reports it.
  std::uint32_t Add(std::uint32_t amount, const std::string& source) override {
    if (!this->HasSaveData()) {
      SetUnseen(0, true);
      OnNewUnlock();
      OnNewRank(0);
    }
    const std::int32_t oldRank = HighestUnlockedRank();
    const std::uint32_t added = BaseGameCard<TAsset, TSaveData, TCard>::Add(amount, source);
    const std::int32_t newRank = HighestUnlockedRank();
    for (std::int32_t rank = oldRank + 1; rank <= newRank; ++rank) {
      SetUnseen(rank, true);
      OnNewRank(newRank);
    }
    return added;
  }

  // Copies within the current rank, of the copies the next rank needs.
  std::uint64_t UICurrentCards() const override {
    return this->Total() - GetTotalStartCardsForRank(HighestUnlockedRank() + 1);
  }
  std::uint64_t UIMaxCards() const override { return GetCardsNeededForRank(HighestUnlockedRank() + 1); }
  std::int32_t UILevel() const override { return HighestUnlockedRank() + 1; }
  std::string GetImage(int rank) const override { return this->Asset()->GetImage(rank); }
  std::string GetImage(CardSystem::CardRarity rarity) const override {
    return this->Asset()->GetImage(static_cast<std::int32_t>(rarity));
  }
  bool IsLockedInWorld() const override {
    return !this->HasSaveData() && BaseGameCard<TAsset, TSaveData, TCard>::IsLockedInWorld();
  }

  // ---- ranks ----
  std::int32_t CurrentRank() const override {
    if (!this->HasSaveData()) return 0;
    if (RankCardSupport::ShowsHighestRank(this->Type(), this->ID())) return HighestUnlockedRank();
    return this->SaveData()->rank;
  }
  std::int32_t HighestUnlockedRank() const override { return GetRankForCards(this->Total()); }
  void SetRank(std::int32_t rank) override {
    if (rank == CurrentRank()) return;
    if (!IsRankUnlocked(rank)) {
      RankCardSupport::LogLockedRank();
      return;
    }
    this->SaveData()->rank = rank;
    onRankChanged.Raise();
    this->SetDirty();
  }
  bool IsRankUnlocked(std::int32_t rank) const override { return this->Total() >= GetTotalCardsNeededForRank(rank); }
  void SetUnseen(std::int32_t rank, bool isUnseen) override {
    if (!this->HasSaveData()) this->NewSaveData();
    std::vector<std::int32_t>& unseen = this->SaveData()->unseenRanks;
    const auto found = std::find(unseen.begin(), unseen.end(), rank);
    if (isUnseen && found == unseen.end()) unseen.push_back(rank);
    if (!isUnseen && found != unseen.end()) unseen.erase(found);
    RankCardSupport::UnseenStateChanged();
    this->SetDirty();
  }
  bool IsUnseen() const override { return this->HasSaveData() && UnseenCount() > 0; }
  std::int32_t UnseenCount() const override {
    return this->HasSaveData() ? static_cast<std::int32_t>(this->SaveData()->unseenRanks.size()) : 0;
  }
  bool IsRankUnseen(std::int32_t rank) const override {
    if (!this->HasSaveData()) return false;
    const std::vector<std::int32_t>& unseen = this->SaveData()->unseenRanks;
    return std::find(unseen.begin(), unseen.end(), rank) != unseen.end();
  }
  CardsRange GetCardsRangeForCards(std::uint64_t cards) const override {
    return RankCardSupport::CardsRangeForCards(cards);
  }
  virtual void OnNewUnlock() { RankCardSupport::NewUnlock(); }

  // ---- items ----
  TItem* CurrentItem() const { return GetItem(CurrentRank()); }
  // Null for a rank the asset has no item of.
  TItem* GetItem(std::int32_t rank) const {
    const auto& items = this->Asset()->items;
    if (rank < 0 || static_cast<std::size_t>(rank) >= items.size()) return nullptr;
    return items[static_cast<std::size_t>(rank)].Get();
  }

  // ---- arithmetic ----
  std::int32_t GetRankForCards(std::uint64_t cards) const { return RankCardSupport::RankForCards(cards); }
  std::uint64_t GetCurrentCardsForRank(std::uint64_t cards, std::int32_t rank) const {
    return cards - GetTotalStartCardsForRank(rank);
  }
  std::uint32_t GetCardsNeededForRank(std::int32_t rank) const { return RankCardSupport::CardsNeededForRank(rank); }
  std::uint64_t GetTotalStartCardsForRank(std::int32_t rank) const {
    return RankCardSupport::TotalStartCardsForRank(rank);
  }
  std::uint64_t GetTotalCardsNeededForRank(std::int32_t rank) const {
    return RankCardSupport::TotalCardsNeededForRank(rank);
  }
  void OnNewRank(std::int32_t newRank) { RankCardSupport::NewRank(*this, *this, newRank); }
};

}  // namespace flipride
