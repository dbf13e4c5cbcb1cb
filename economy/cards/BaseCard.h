#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "economy/cards/ICard.h"
#include "economy/cards/ICardCollection.h"
#include "engine/object/Ref.h"

namespace ZK::CardSystem {

// The framework's card: its asset, its saved state (absent while the player
// does not own it) and its collection. TAsset is a BaseCardAsset, TSaveData
// a CardSaveData, TCard the concrete card class.
template <class TAsset, class TSaveData, class TCard>
class BaseCard : public ICard {
 public:
  using AssetType = TAsset;
  using SaveDataType = TSaveData;

  // ---- set by the collection ----
  TAsset* Asset() const { return asset_.Get(); }
  void SetAsset(TAsset* asset) { asset_ = asset; }
  TSaveData* SaveData() const { return saveData_.get(); }
  // The record object itself becomes the card's state (loading).
  void SetSaveData(std::shared_ptr<TSaveData> saveData) { saveData_ = std::move(saveData); }
  const std::shared_ptr<TSaveData>& SharedSaveData() const { return saveData_; }
  ICardCollection* Collection() const { return collection_; }
  void SetCollection(ICardCollection* collection) { collection_ = collection; }

  // ---- ICard ----
  CardID ID() const override { return Asset()->id; }
  CardType Type() const override { return Asset()->Type(); }
  std::uint64_t Total() const override { return saveData_ ? saveData_->total : 0; }
  CardRarity Rarity() const override { return Asset()->rarity; }
  std::uint64_t MaxCards() const override = 0;
  bool IsMaxedOut() const override { return Total() >= MaxCards(); }
  bool IsLocked() const override { return false; }
  bool IsHidden() const override { return false; }
  bool IsUsable() const override { return Total() != 0; }
  bool IsLimited() const override { return false; }
  bool IsAllowedAsReward() const override { return !IsMaxedOut() && !IsLocked(); }
  bool HasSaveData() const override { return saveData_ != nullptr; }

  // Ownership without copies.
  virtual void Unlock() {
    if (!saveData_) NewSaveData();
  }
  virtual void NewSaveData() {
    auto fresh = std::make_shared<TSaveData>();
    fresh->id = Asset()->id;
    fresh->total = 0;
    saveData_ = std::move(fresh);
    SetDirty();
  }
  virtual void ClearSaveData() {
    saveData_.reset();
    SetDirty();
  }

  // Creates the save data when needed, adds what fits and marks the card
  // dirty; returns the copies added.
  std::uint32_t Add(std::uint32_t amount, const std::string& /*source*/) override {
    if (!saveData_) NewSaveData();
    const std::uint32_t overflow = CalculateOverflow(amount);
    saveData_->Add(amount - overflow);
    SetDirty();
    return amount - overflow;
  }
  std::uint32_t CalculateOverflow(std::uint32_t add) const override = 0;

  virtual void SetDirty() {
    if (collection_) collection_->SetDirty();
  }
  std::uint32_t GetDropAmount() const override { return Asset()->GetDropAmount(); }
  std::uint32_t GetRefundValue() const override = 0;
  std::uint32_t GetReimbursementValue() const { return GetRefundValue(); }

 private:
  engine::Ref<TAsset> asset_;
  std::shared_ptr<TSaveData> saveData_;
  ICardCollection* collection_ = nullptr;
};

}  // namespace ZK::CardSystem
