#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/values/CardRarity.h"
#include "core/values/MinMaxInt.h"
#include "engine/asset/Fields.h"
#include "engine/math/Color.h"

namespace ZK::CardSystem {

// The grade of a card for drops, prices and colours (core keeps it, as the
// presentation's term tables name rarities too). Ranked cosmetic cards only
// ever take the first four.
using CardRarity = flipride::CardRarity;

// One value per rarity, indexed by the rarity's value.
template <class T>
class CardRarityTable {
 public:
  std::vector<T> data;

  virtual ~CardRarityTable() = default;

  // A rarity beyond the table is a programming error (std::out_of_range).
  const T& Get(CardRarity rarity) const { return data.at(static_cast<std::size_t>(rarity)); }
  // A fresh table of default values, one per rarity.
  void Populate() { data.assign(engine::EnumNames<CardRarity>().entries.size(), T{}); }

  template <class V>
  void Fields(V& v) {
    v("data", data);
  }
};

// The frame images of a rarity (names of the images).
struct UIRarityBorder {
  std::string background;
  std::string border;

  template <class V>
  void Fields(V& v) {
    v("background", background);
    v("border", border);
  }
};

// The look of a rarity in card widgets and lootbox visuals.
struct UIRarityData {
  engine::Color main = engine::Color::white();
  // Tint of vehicle icons drawn with the vehicle icon material.
  engine::Color vehicleIconColor = engine::Color::white();
  UIRarityBorder border;

  template <class V>
  void Fields(V& v) {
    v("main", main);
    v("vehicleIconColor", vehicleIconColor);
    v("border", border);
  }
};

class UIRarityDataTable : public CardRarityTable<UIRarityData> {};
class RarityUint : public CardRarityTable<std::uint32_t> {};
class UIRarityValue : public CardRarityTable<std::int32_t> {};
class RarityToRange : public CardRarityTable<MinMaxInt> {};

}  // namespace ZK::CardSystem
