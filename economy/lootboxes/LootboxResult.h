#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/save/SerializableDictionary.h"
#include "core/save/XmlReader.h"
#include "core/save/XmlWriter.h"
#include "economy/cards/CardID.h"
#include "economy/lootboxes/LootboxTypes.h"

namespace ZK::LootBoxing {

class Lootbox;
class LootboxSettings;

// One queued box, and the context of its result: which box, its type, and
// the placement that granted it (the source tag of the claimed cards).
// XML: attributes "box", "type" and "origin".
class LootboxRewardMetaData {
 public:
  static constexpr const char* XmlName = "LootboxRewardMetaData";

  std::string lootboxName;
  LootboxType boxType = LootboxType::Reward;
  std::string origin;

  LootboxRewardMetaData() = default;
  LootboxRewardMetaData(const Lootbox& box, std::string placement);

  template <class V>
  void Fields(V& v) {
    v("box", lootboxName, engine::FieldFlags::XmlAttribute);
    v("type", boxType, engine::FieldFlags::XmlAttribute);
    v("origin", origin, engine::FieldFlags::XmlAttribute);
  }

  bool operator==(const LootboxRewardMetaData&) const = default;
};

// One dropped card entry. XML: attributes "id" (the card id's name, or its
// number for an id that has no name) and "x" (the copies).
struct DropResult {
  CardSystem::CardID id = CardSystem::CardID::Invalid;
  std::uint32_t count = 0;

  bool operator==(const DropResult&) const = default;

  void WriteXml(Serialization::XmlWriter& writer) const;
  // An id that is neither a name nor a number reads as Invalid, which the
  // result's validation then replaces.
  void ReadXml(Serialization::XmlReader& reader);
};

// The outcome of opening one box: a copy of the opened inbox entry, how
// often it was rolled, and the cards of the regular, premium and
// rewarded-video slots. XML: attribute "rolls", element "box", then one
// element "reg", "pre" or "rv" per entry, in list order.
class LootBoxResult {
 public:
  static constexpr const char* XmlName = "LootBoxResult";

  LootboxRewardMetaData context;
  std::int32_t rolls = 0;
  std::vector<DropResult> resultRegular;
  std::vector<DropResult> resultPremium;
  std::vector<DropResult> resultAds;

  bool operator==(const LootBoxResult&) const = default;

  // Regular, then premium, then ad results.
  std::vector<DropResult> CombinedResults() const;
  void PurgeEmptyDrops();
  // Kept for callers of the framework's debugging aids: both give an empty
  // text.
  std::string DebugPrint(ClaimSelection) const { return {}; }
  std::string GetDropsString(const std::string&, ClaimSelection) const { return {}; }
  // Rewrites every entry whose card has no card asset any more as the
  // settings' replacement card.
  void ValidateLootboxResult(const LootboxSettings& settings);

  void WriteXml(Serialization::XmlWriter& writer) const;
  void ReadXml(Serialization::XmlReader& reader);
};

// Claimed boxes per type.
class LootboxCounter : public Serialization::SerializableDictionary<LootboxType, std::int32_t> {};

}  // namespace ZK::LootBoxing
