#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "economy/cards/BaseCardCollection.h"
#include "economy/cards/BaseGameCard.h"
#include "economy/cards/RankCardTypes.h"

namespace flipride {

class ICurrencyIO;

// A currency bundle size: its icon and rarity from `minimalAmount` up.
struct BundleData {
  std::int32_t minimalAmount = 100;
  std::string icon;
  CardSystem::CardRarity rarity = CardSystem::CardRarity::Common;

  template <class V>
  void Fields(V& v) {
    v("minimalAmount", minimalAmount);
    v("icon", icon);
    v("rarity", rarity);
  }
};

// A card that turns into currency when it is added.
class CurrencyCardAsset : public BaseGameCardAsset {
 public:
  static constexpr const char* LOG_CATEGORY = "CurrencyCard";

  float currencyPerCard = 1.0f;
  std::string icon;
  std::vector<BundleData> shopSizes;

  template <class V>
  void Fields(V& v) {
    BaseGameCardAsset::Fields(v);
    v("currencyPerCard", currencyPerCard);
    v("icon", icon);
    v("shopSizes", shopSizes);
  }

  CardSystem::CardType Type() const override { return CardSystem::CardType::Currency; }
  // currencyPerCard x numberOfCards in single precision, an exact half to the
  // even neighbour, limited to the int32 range.
  std::int32_t GetCurrencyCount(std::uint32_t numberOfCards) const;
  // The entry with the largest minimal amount not above `amount` (the first
  // of equal ones); a fresh default entry when none qualifies. Without
  // entries an error is logged as well.
  BundleData GetBundleData(std::int32_t amount) const;
  // The bundle's icon when it has one, else the asset's.
  std::string GetBundleSprite(std::int32_t forAmount) const;
};

// Never created: a currency card keeps no state.
class CurrencyCardSaveData : public BaseGameCardSaveData {
 public:
  static constexpr const char* XmlName = "CurrencyCardSaveData";

  template <class V>
  void Fields(V& v) {
    BaseGameCardSaveData::Fields(v);
  }
};

class CurrencyCard : public BaseGameCard<CurrencyCardAsset, CurrencyCardSaveData, CurrencyCard> {
 public:
  std::uint64_t MaxCards() const override { return std::numeric_limits<std::uint64_t>::max(); }
  std::uint32_t CalculateOverflow(std::uint32_t /*add*/) const override { return 0; }
  std::uint32_t GetRefundValue() const override { return 0; }
  const CardSystem::UIRarityData& UIRarityData() const override { return GetUIColors(1); }
  const CardSystem::UIRarityData& GetUIColors(std::int32_t forAmount) const;

  // The currency of the card's id: from 2000000500 tickets, from 2000000300
  // hard, lower ids of the range soft; null outside 2000000000..2000009999
  // or without a live currency service.
  ICurrencyIO* GetCurrency() const;
  // Gains the currency of `amount` copies and keeps nothing: returns 0.
  std::uint32_t Add(std::uint32_t amount, const std::string& source) override;
};

class CurrencyCardController final
    : public CardSystem::BaseCardCollection<CurrencyCardAsset, CurrencyCardSaveData, CurrencyCard> {
 public:
  CurrencyCardController() : BaseCardCollection(CardSystem::CardType::Currency) {}
  bool PreloadCollection() const override { return true; }

 protected:
  void OnInitialize() override {}
};

}  // namespace flipride
