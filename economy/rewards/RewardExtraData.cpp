/*
 * Converts the extra text of rewards to typed values and back, for card ids, card types, lootbox
 * ids, sizes and unlocks. The number parsers put a fixed value in their output when the text is
 * bad, so callers that ignore the result, such as StringToData, still get a defined value.
 */
#include "economy/rewards/RewardExtraData.h"

#include <sstream>

#include "core/collections/UniqueID.h"
#include "core/save/XmlConvert.h"
#include "economy/cards/CardIDRewardData.h"
#include "economy/lootboxes/Lootbox.h"

namespace flipride {

namespace {

bool ParseInt(const std::string& text, std::int32_t& value) {
  if (ZK::Serialization::XmlConvert::TryParseInt32(text, value)) return true;
  // Set here so that the output is 0 on failure whatever the failed parse left in it.
  value = 0;
  return false;
}

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, separator)) parts.push_back(part);
  // std::getline gives no empty part after a final separator, so it is added here: "1;2;" makes
  // the three parts "1", "2" and "", where the loop alone would make two.
  if (!text.empty() && text.back() == separator) parts.emplace_back();
  return parts;
}

}  // namespace

// The card id text is the cards' own form; unreadable text reads as 0.
std::string CardIDRewardData::GetData(CardSystem::CardID id) { return CardSystem::CardIDRewardData::GetData(id); }

bool CardIDRewardData::TryParse(const std::string& text, CardSystem::CardID& id) {
  id = CardSystem::CardID::Invalid;
  return CardSystem::CardIDRewardData::TryParse(text, id);
}

std::string UnlockRandomCardRewardData::GetData(CardSystem::CardType type) {
  return std::to_string(engine::EnumToUnderlying(type));
}

bool UnlockRandomCardRewardData::TryParse(const std::string& text, CardSystem::CardType& type) {
  std::int32_t value = 0;
  const bool parsed = ParseInt(text, value);
  type = static_cast<CardSystem::CardType>(value);
  return parsed;
}

std::vector<std::string> LootboxIDRewardData::GetLootboxNames() {
  const auto* collection = ZK::LootBoxing::LootboxCollection::Instance();
  // Without a collection the list of names is empty, so callers need no check of their own.
  return collection ? collection->UniqueNames() : std::vector<std::string>{};
}

std::string LootboxIDRewardData::StringToData(const std::string& text) const {
  return text.empty() ? std::string(ZK::UniqueID::INVALID_ID) : text;
}

RewardSize RewardSizeData::Parse(const std::string& text) {
  std::int32_t value = 0;
  // A number without a named size is kept as it is: "9" becomes size 9, for which a five-entry
  // RewardSizeTable returns no value.
  return ParseInt(text, value) ? static_cast<RewardSize>(value) : RewardSize::Tiny;
}

std::string RewardSizeData::DataToString() const { return std::to_string(engine::EnumToUnderlying(Pick())); }

bool UnlockRewardData::TryParse(const std::string& text, UnlockRewardDataType& data) {
  data = {};
  if (text.empty()) return true;
  const std::vector<std::string> parts = Split(text, ';');
  if (parts.size() != 3) return true;
  // Parsed into a local array first, so a bad last part cannot leave data half filled: "1;2;3"
  // gives unlock type 1, world 2, slot 3, while "1;2;x" gives zeros and false.
  std::int32_t values[3] = {0, 0, 0};
  for (std::size_t i = 0; i < 3; ++i) {
    if (!ParseInt(parts[i], values[i])) return false;
  }
  data = {static_cast<UnlockTypeEnum>(values[0]), values[1], values[2]};
  return true;
}

std::string UnlockRewardData::DataToString() const {
  const UnlockRewardDataType& d = Pick();
  return std::to_string(engine::EnumToUnderlying(d.unlockType)) + ";" + std::to_string(d.worldID) + ";" +
         std::to_string(d.slotID);
}

UnlockRewardDataType UnlockRewardData::StringToData(const std::string& text) const {
  UnlockRewardDataType data;
  TryParse(text, data);
  return data;
}

}  // namespace flipride
