#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "economy/cards/BaseGameCardAsset.h"
#include "economy/cards/CardSaveData.h"
#include "engine/object/Ref.h"

namespace flipride {

// The base of the game's save records; it adds nothing.
class BaseGameCardSaveData : public CardSystem::CardSaveData {
 public:
  static constexpr const char* XmlName = "BaseGameCardSaveData";

  template <class V>
  void Fields(V& v) {
    CardSaveData::Fields(v);
  }
};

// The saved state of a rank card: the rank the player chose to show and
// the ranks reached but not yet viewed, in the order they were marked.
class RankCardSaveData : public BaseGameCardSaveData {
 public:
  static constexpr const char* XmlName = "RankCardSaveData";

  std::int32_t rank = 0;
  std::vector<std::int32_t> unseenRanks;

  template <class V>
  void Fields(V& v) {
    BaseGameCardSaveData::Fields(v);
    v("rank", rank);
    v("unseenRanks", unseenRanks);
  }
};

// A card that collecting copies lifts through four ranks, 0 to 3. The
// highest rank reached gives the rarity at that index of RARITY_TABLE.
class IRankCard {
 public:
  static constexpr std::int32_t RANK_COUNT = 4;
  static constexpr std::int32_t MAX_RANK = 3;
  static constexpr std::array<CardSystem::CardRarity, RANK_COUNT> RARITY_TABLE{
      CardSystem::CardRarity::Common, CardSystem::CardRarity::Rare, CardSystem::CardRarity::Epic,
      CardSystem::CardRarity::Legendary};

  // A rank, the copies collected within it and the copies it needs.
  struct CardsRange {
    std::int32_t rank = 0;
    std::uint32_t current = 0;
    std::uint32_t needed = 0;
    bool operator==(const CardsRange&) const = default;
  };

  virtual ~IRankCard() = default;

  virtual std::int32_t CurrentRank() const = 0;
  virtual std::int32_t HighestUnlockedRank() const = 0;
  virtual void SetRank(std::int32_t rank) = 0;
  virtual bool IsRankUnlocked(std::int32_t rank) const = 0;
  virtual void SetUnseen(std::int32_t rank, bool isUnseen) = 0;
  virtual bool IsUnseen() const = 0;
  virtual std::int32_t UnseenCount() const = 0;
  virtual bool IsRankUnseen(std::int32_t rank) const = 0;
  virtual CardsRange GetCardsRangeForCards(std::uint64_t cards) const = 0;
};

// The asset of a rank card: the item shown at each rank (index = rank) and
// the images of ranks 1 to 3 (rank 0 shows the asset's image).
template <class TItem>
class RankCardAsset : public BaseGameCardAsset {
 public:
  using Item = TItem;

  std::vector<engine::Ref<TItem>> items;
  std::vector<std::string> rankImages;

  template <class V>
  void Fields(V& v) {
    BaseGameCardAsset::Fields(v);
    v("items", items);
    v("rankImages", rankImages);
  }

  const std::vector<engine::Ref<TItem>>& Items() const { return items; }
  // Empty for a rank the asset has no image of.
  std::string GetImage(std::int32_t rank) const {
    if (rank <= 0) return image;
    const auto index = static_cast<std::size_t>(rank - 1);
    return index < rankImages.size() ? rankImages[index] : std::string();
  }
};

}  // namespace flipride
