#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "economy/cards/CardID.h"
#include "economy/cards/CardType.h"
#include "economy/rewards/BaseRewardExtraData.h"
#include "economy/rewards/UnlockRewardAsset.h"
#include "engine/asset/Fields.h"

namespace flipride {

// How big a ranged reward is.
enum class RewardSize : std::int32_t { Tiny = 0, Small = 1, Medium = 2, Large = 3, Huge = 4 };
ENGINE_ENUM_NAMES(RewardSize, Tiny, Small, Medium, Large, Huge)

// One T per RewardSize, indexed by the size.
template <class T>
class RewardSizeTable {
 public:
  std::vector<T> data;

  template <class V>
  void Fields(V& v) {
    v("data", data);
  }

  // No value when the table is empty or has no entry for the size.
  std::optional<T> Get(RewardSize size) const {
    const auto index = static_cast<std::size_t>(size);
    if (index >= data.size()) return std::nullopt;
    return data[index];
  }
};

// The extra data as a card id in decimal.
class CardIDRewardData : public BaseRewardExtraDataOf<std::string> {
 public:
  CardSystem::CardID cardID = CardSystem::CardID::Invalid;

  void SetCardID(CardSystem::CardID id) {
    cardID = id;
    SetPick(GetData(id));
  }

  static std::string GetData(CardSystem::CardID id);
  // 0 (Invalid) and false when the text is no signed 32-bit number.
  static bool TryParse(const std::string& text, CardSystem::CardID& id);

 protected:
  void OnInitialize() override {
    BaseRewardExtraDataOf::OnInitialize();
    TryParse(Pick(), cardID);
  }
  std::string DataToString() const override { return GetData(cardID); }
  std::string StringToData(const std::string& text) const override { return text; }
};

// The extra data as a CardType in decimal.
class UnlockRandomCardRewardData : public BaseRewardExtraDataOf<std::string> {
 public:
  CardSystem::CardType type = CardSystem::CardType::Invalid;

  void SetType(CardSystem::CardType value) {
    type = value;
    SetPick(GetData(value));
  }

  static std::string GetData(CardSystem::CardType type);
  static bool TryParse(const std::string& text, CardSystem::CardType& type);

 protected:
  void OnInitialize() override {
    BaseRewardExtraDataOf::OnInitialize();
    TryParse(Pick(), type);
  }
  std::string DataToString() const override { return GetData(type); }
  std::string StringToData(const std::string& text) const override { return text; }
};

// The extra data as a lootbox id text.
class LootboxIDRewardData : public BaseRewardExtraDataOf<std::string> {
 public:
  std::string ID() const { return Pick(); }
  // The unique names of the lootbox collection.
  static std::vector<std::string> GetLootboxNames();

 protected:
  std::string DataToString() const override { return Pick(); }
  // An empty text is the invalid id's text.
  std::string StringToData(const std::string& text) const override;
};

// The extra data as a RewardSize in decimal; Tiny when it does not parse.
class RewardSizeData : public BaseRewardExtraDataOf<RewardSize> {
 public:
  static RewardSize Parse(const std::string& text);

 protected:
  std::string DataToString() const override;
  RewardSize StringToData(const std::string& text) const override { return Parse(text); }
};

// The extra data as "unlockType;worldID;slotID".
class UnlockRewardData : public BaseRewardExtraDataOf<UnlockRewardDataType> {
 public:
  // Empty or missing text: zeros and true. Not three parts: zeros and true.
  // Three parts that all parse: the values and true; else zeros and false.
  static bool TryParse(const std::string& text, UnlockRewardDataType& data);

 protected:
  std::string DataToString() const override;
  UnlockRewardDataType StringToData(const std::string& text) const override;
};

}  // namespace flipride
