#pragma once

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "core/util/RandomExtensions.h"
#include "economy/cards/CardRarity.h"
#include "economy/cards/CardType.h"
#include "engine/math/Random.h"

namespace ZK::LootBoxing {

// One weighted row of a drop table. XML attributes "type" and "weight".
template <class TDropType>
struct DropChance {
  static constexpr const char* XmlName = "row";

  TDropType type{};
  std::int32_t weight = 1;

  template <class V>
  void Fields(V& v) {
    v("type", type, engine::FieldFlags::XmlAttribute);
    v("weight", weight, engine::FieldFlags::XmlAttribute);
  }
};

// A weighted table over TDropType. Roll is a one-pass weighted pick over the
// rows in order (rows below weight 1 are never picked); when nothing is
// picked it gives the first row. The system expects at least one row in
// every table it rolls: rolling an empty table throws std::logic_error.
template <class TDropType, class TDropChance>
class GenericDropTable {
 public:
  std::vector<TDropChance> table;

  virtual ~GenericDropTable() = default;

  template <class V>
  void Fields(V& v) {
    v("table", table);
  }

  virtual bool Contains(TDropType type) const {
    return std::any_of(table.begin(), table.end(), [type](const TDropChance& row) { return row.type == type; });
  }

  virtual TDropType Roll(engine::IRandomSource& random) const {
    if (table.empty()) throw std::logic_error("Sequence contains no elements");
    std::vector<const TDropChance*> rows;
    rows.reserve(table.size());
    for (const TDropChance& row : table) rows.push_back(&row);
    const TDropChance* pick = RandomExtensions::GetRandomOrDefault(
        rows, [](const TDropChance* row) { return row->weight; }, random);
    return (pick ? pick : rows.front())->type;
  }
};

struct CardRarityDropChance : DropChance<CardSystem::CardRarity> {};
struct CardTypeDropChance : DropChance<CardSystem::CardType> {};

// The rarity roll of a box or a dropper.
class RarityDropRate : public GenericDropTable<CardSystem::CardRarity, CardRarityDropChance> {
 public:
  template <class V>
  void Fields(V& v) {
    GenericDropTable::Fields(v);
  }
};

// Which cosmetic kind a cosmetics slot drops.
class CardTypeDropTable : public GenericDropTable<CardSystem::CardType, CardTypeDropChance> {
 public:
  template <class V>
  void Fields(V& v) {
    GenericDropTable::Fields(v);
  }

  // New rows of the same types and weights, in the same order.
  CardTypeDropTable GetCopy() const {
    CardTypeDropTable copy;
    copy.table = table;
    return copy;
  }
  // Keeps only the rows of other types.
  void RemoveType(CardSystem::CardType type) {
    std::erase_if(table, [type](const CardTypeDropChance& row) { return row.type == type; });
  }
};

// Whether a drop is of a new card, of a duplicate, or of either.
enum class DropType : std::int32_t { Any = 0, New = 1, Duplicate = 2 };
ENGINE_ENUM_NAMES(DropType, Any, New, Duplicate)

struct DropTypeDropChance : DropChance<DropType> {};
class DropTypeChance : public GenericDropTable<DropType, DropTypeDropChance> {
 public:
  template <class V>
  void Fields(V& v) {
    GenericDropTable::Fields(v);
  }
};

}  // namespace ZK::LootBoxing
