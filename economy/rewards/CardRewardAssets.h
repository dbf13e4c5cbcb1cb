#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "economy/cards/ICard.h"
#include "economy/drops/RandomCardDropper.h"
#include "economy/rewards/GameRewardAsset.h"
#include "engine/object/Ref.h"

namespace flipride {

// "Card": the extra data names a card by its id in decimal; the grant adds
// the amount of copies. Bad extra data or an unknown card is logged under
// the kind's category and grants nothing.
class CardRewardAsset : public GameRewardAsset {
 public:
  template <class V>
  void Fields(V& v) {
    GameRewardAsset::Fields(v);
  }

  std::string UniqueName() const override { return "Card"; }
  void OnGain(std::uint32_t amount, const std::string& source, const std::string& additionalInfo) override;
  virtual std::string LogCategory() const { return "CardReward"; }
  virtual void AddToCard(CardSystem::ICard& card, std::uint32_t amount, const std::string& source);
};

// "Max Upgrade Card": fills a rank card to its maximum, whatever the amount;
// other cards are left unchanged.
class MaxUpgradeCardRewardAsset : public CardRewardAsset {
 public:
  // The copies of the latest grant; not saved.
  std::uint32_t LastCardsAdded = 0;

  template <class V>
  void Fields(V& v) {
    CardRewardAsset::Fields(v);
  }

  std::string UniqueName() const override { return "Max Upgrade Card"; }
  std::string LogCategory() const override { return "Max Upgrade Card Reward"; }
  void AddToCard(CardSystem::ICard& card, std::uint32_t amount, const std::string& source) override;
};

// "Unlock Card": owns the card (adds no copies).
class UnlockCardRewardAsset : public CardRewardAsset {
 public:
  template <class V>
  void Fields(V& v) {
    CardRewardAsset::Fields(v);
  }

  std::string UniqueName() const override { return "Unlock Card"; }
  std::string LogCategory() const override { return "Unlock Card Reward"; }
  void AddToCard(CardSystem::ICard& card, std::uint32_t amount, const std::string& source) override;
};

// "Random Card": the copies go to a random owned card of the allowed kinds
// (what fits of them); with none, all of them to the excess card.
class RandomCardRewardAsset : public GameRewardAsset {
 public:
  static constexpr const char* LOG_CATEGORY = "Random Card Reward";

  std::vector<CardSystem::CardType> allowedTypes{
      CardSystem::CardType::Vehicle, CardSystem::CardType::VehicleColor, CardSystem::CardType::VehicleDeath,
      CardSystem::CardType::VehicleLanding, CardSystem::CardType::VehicleTrail};
  engine::Ref<ZK::LootBoxing::RandomCardDropper> dropper;
  // The outcome of the latest grant; not saved.
  CardSystem::ICard* LastGivenCard = nullptr;
  std::uint32_t LastGivenCardAmount = 0;

  template <class V>
  void Fields(V& v) {
    GameRewardAsset::Fields(v);
    v("allowedTypes", allowedTypes);
    v("dropper", dropper);
  }

  std::string UniqueName() const override { return "Random Card"; }
  void OnGain(std::uint32_t amount, const std::string& source, const std::string& additionalInfo) override;

 private:
  void GiveExcess(std::uint32_t amount, const std::string& source);
};

// "Unlock Random Card": owns a random card of the extra data's kind (a
// CardType in decimal) that the player does not own yet.
class UnlockRandomCardRewardAsset : public GameRewardAsset {
 public:
  static constexpr const char* LOG_CATEGORY = "Unlock Random Card Reward";

  engine::Ref<ZK::LootBoxing::RandomCardDropper> dropper;
  // The card of the latest grant; not saved.
  CardSystem::CardID LastUnlockedCard = CardSystem::CardID::Invalid;

  template <class V>
  void Fields(V& v) {
    GameRewardAsset::Fields(v);
    v("dropper", dropper);
  }

  std::string UniqueName() const override { return "Unlock Random Card"; }
  void OnGain(std::uint32_t amount, const std::string& source, const std::string& additionalInfo) override;
};

}  // namespace flipride
