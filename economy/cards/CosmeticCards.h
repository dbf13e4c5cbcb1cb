#pragma once

#include <cstdint>
#include <string>

#include "core/log/DevLog.h"
#include "economy/cards/BaseGameCardCollection.h"
#include "economy/cards/RankCard.h"

namespace flipride {

// The shared shape of the five cosmetic kinds: rank cards that one drop
// gives one copy of, worth `refundValue` when refunded.
template <class TAsset, class TSaveData, class TCard, class TItem, std::uint32_t refundValue>
class CosmeticRankCard : public RankCard<TAsset, TSaveData, TCard, TItem> {
 public:
  std::uint32_t GetDropAmount() const override { return 1; }
  std::uint32_t GetRefundValue() const override { return refundValue; }
};

// A cosmetic collection: it preloads every card, publishes itself as
// TSelf's Instance when it initialises, and a new player owns its default
// card (TSelf::DEFAULT_CARD) with no copies.
template <class TSelf, class TAsset, class TSaveData, class TCard>
class CosmeticCardCollection : public BaseGameCardCollection<TAsset, TSaveData, TCard> {
 public:
  CosmeticCardCollection() : BaseGameCardCollection<TAsset, TSaveData, TCard>(TSelf::TYPE) {}
  ~CosmeticCardCollection() override {
    if (instance_ == this) instance_ = nullptr;
  }

  // The collection most recently initialised; null before.
  static TSelf* Instance() { return static_cast<TSelf*>(instance_); }

  bool PreloadCollection() const override { return true; }
  void CreateNewSaveData() override {
    if (!this->HoldsAsset(TSelf::DEFAULT_CARD)) {
      ZK::DevLog::LogError(this->LOG_CATEGORY, "The default card {0} has no asset; a new player owns none of {1}",
                           CardSystem::CardIDName(TSelf::DEFAULT_CARD), this->Name());
      return;
    }
    this->GetCard(TSelf::DEFAULT_CARD).Unlock();
  }

 protected:
  void OnInitialize() override { instance_ = this; }

 private:
  static inline CosmeticCardCollection* instance_ = nullptr;
};

}  // namespace flipride
