/*
 * Saves and restores the outcome of an opening as XML, and repairs its card lists. The element
 * name of each drop tells which of the three lists it belongs to, and reading sorts the drops back
 * by that name. Unreadable ids become Invalid and unreadable numbers become 0, so a damaged drop
 * doesn't stop the read; validation against the card database is a separate, later step.
 */
#include "economy/lootboxes/LootboxResult.h"

#include <algorithm>

#include "core/save/XmlConvert.h"
#include "core/save/XmlSerializer.h"
#include "economy/cards/BaseCardService.h"
#include "economy/cards/UniqueCardID.h"
#include "economy/lootboxes/Lootbox.h"
#include "economy/lootboxes/LootboxSettings.h"

namespace ZK::LootBoxing {

namespace {

// These names are part of the save format. ReadXml skips elements it doesn't recognise, so
// renaming one loses the matching data of existing saves.
constexpr const char* kContext = "box";
constexpr const char* kRegular = "reg";
constexpr const char* kPremium = "pre";
constexpr const char* kAds = "rv";

void WriteList(Serialization::XmlWriter& writer, const char* name, const std::vector<DropResult>& list) {
  for (const DropResult& entry : list) Serialization::XmlSerializer::WriteElement(writer, name, entry);
}

}  // namespace

// The entry keeps the box's name instead of a pointer, so it can be saved and looked up again
// later.
LootboxRewardMetaData::LootboxRewardMetaData(const Lootbox& box, std::string placement)
    : lootboxName(box.UniqueID().UniqueName()), boxType(box.definition.boxType), origin(std::move(placement)) {}

void DropResult::WriteXml(Serialization::XmlWriter& writer) const {
  writer.WriteAttributeString("id", CardSystem::CardIDName(id));
  writer.WriteAttributeString("x", std::to_string(count));
}

void DropResult::ReadXml(Serialization::XmlReader& reader) {
  id = CardSystem::CardID::Invalid;
  if (const char* text = reader.GetAttribute("id")) {
    std::int32_t number = 0;
    // The name is tried first, then the number, so an id saved without a name returns as the same
    // number. Whether a card exists for it is not checked here.
    if (const auto named = engine::EnumFromName<CardSystem::CardID>(Serialization::XmlConvert::Trim(text))) {
      id = *named;
    } else if (Serialization::XmlConvert::TryParseInt32(text, number)) {
      id = static_cast<CardSystem::CardID>(number);
    }
  }
  std::int64_t copies = 0;
  const char* x = reader.GetAttribute("x");
  // Parsing into 64 bits lets values beyond the 32-bit range be refused instead of wrapping:
  // 4294967295 is kept, while 4294967296, -1 and a missing attribute all give 0.
  count = x && Serialization::XmlConvert::TryParseInt64(x, copies) && copies > 0 && copies <= UINT32_MAX
              ? static_cast<std::uint32_t>(copies)
              : 0;
}

std::vector<DropResult> LootBoxResult::CombinedResults() const {
  std::vector<DropResult> all = resultRegular;
  all.insert(all.end(), resultPremium.begin(), resultPremium.end());
  all.insert(all.end(), resultAds.begin(), resultAds.end());
  return all;
}

void LootBoxResult::PurgeEmptyDrops() {
  for (std::vector<DropResult>* list : {&resultRegular, &resultPremium, &resultAds}) {
    std::erase_if(*list, [](const DropResult& r) { return r.count == 0; });
  }
}

void LootBoxResult::ValidateLootboxResult(const LootboxSettings& settings) {
  const CardSystem::CardDatabase* database = CardSystem::CardService::Database();
  // Without a database no card can be looked up, so the entries stay as they are instead of all
  // counting as bad.
  if (!database) return;
  for (std::vector<DropResult>* list : {&resultRegular, &resultPremium, &resultAds}) {
    for (DropResult& entry : *list) {
      if (!database->Find(CardSystem::UniqueCardID(entry.id))) settings.ReplaceBadResult(entry);
    }
  }
}

void LootBoxResult::WriteXml(Serialization::XmlWriter& writer) const {
  writer.WriteAttributeString("rolls", std::to_string(rolls));
  Serialization::XmlSerializer::WriteElement(writer, kContext, context);
  WriteList(writer, kRegular, resultRegular);
  WriteList(writer, kPremium, resultPremium);
  WriteList(writer, kAds, resultAds);
}

void LootBoxResult::ReadXml(Serialization::XmlReader& reader) {
  using Serialization::XmlReader;
  const char* text = reader.GetAttribute("rolls");
  if (!text || !Serialization::XmlConvert::TryParseInt32(text, rolls)) rolls = 0;
  // Clearing first means that reading into a used object leaves none of its former drops or
  // context behind.
  context = {};
  resultRegular.clear();
  resultPremium.clear();
  resultAds.clear();
  for (pugi::xml_node c = XmlReader::FirstChildElement(reader.Node()); c; c = XmlReader::NextElement(c)) {
    const std::string_view name = XmlReader::Name(c);
    std::vector<DropResult>* list = name == kRegular   ? &resultRegular
                                    : name == kPremium ? &resultPremium
                                    : name == kAds     ? &resultAds
                                                       : nullptr;
    if (list) {
      // The new drop is filled in place at the end of its list, so document order is kept within
      // each kind: reg, rv, reg gives two regular drops and one ad drop.
      Serialization::XmlSerializer::ReadElement(c, list->emplace_back());
    } else if (name == kContext) {
      Serialization::XmlSerializer::ReadElement(c, context);
    }
  }
}

}  // namespace ZK::LootBoxing
