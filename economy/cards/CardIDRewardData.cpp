/*
 * Writes a card id as its signed decimal number and reads it back by a plain cast, without
 * checking that it names a member.
 */
#include "economy/cards/CardIDRewardData.h"

#include <cstdint>

#include "core/save/XmlConvert.h"

namespace ZK::CardSystem {

std::string CardIDRewardData::GetData(CardID id) { return std::to_string(static_cast<std::int32_t>(id)); }

bool CardIDRewardData::TryParse(std::string_view text, CardID& id) {
  std::int32_t value = 0;
  if (!Serialization::XmlConvert::TryParseInt32(text, value)) return false;
  id = static_cast<CardID>(value);
  return true;
}

}  // namespace ZK::CardSystem
