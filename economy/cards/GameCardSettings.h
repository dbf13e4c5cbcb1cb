#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "economy/cards/CardRarity.h"
#include "economy/cards/CardServiceSettings.h"
#include "engine/object/Ref.h"
#include "engine/render/Material.h"

namespace flipride {

// The icon of one card kind in card widgets.
struct UICardTypeData {
  CardSystem::CardType type = CardSystem::CardType::Invalid;
  std::string cardIcon;

  template <class V>
  void Fields(V& v) {
    v("type", type);
    v("cardIcon", cardIcon);
  }
};

// The look of card widgets.
struct UiCardSettings {
  CardSystem::UIRarityDataTable ui;
  std::vector<UICardTypeData> uiCardTypeData;
  CardSystem::UIRarityBorder lockedBorder;
  // Vehicle icons are drawn with it, tinted by the rarity's vehicle colour.
  engine::Ref<engine::Material> vehicleSpriteMaterial;

  template <class V>
  void Fields(V& v) {
    v("ui", ui);
    v("uiCardTypeData", uiCardTypeData);
    v("lockedBorder", lockedBorder);
    v("vehicleSpriteMaterial", vehicleSpriteMaterial);
  }

  // A rarity the table lacks gives the default look.
  const CardSystem::UIRarityData& GetRarityData(CardSystem::CardRarity rarity) const;
  // The first entry of the type; none when there is none.
  const UICardTypeData* GetUICardTypeData(CardSystem::CardType type) const;
};

// The game card service's settings: the copies needed for each rank (the
// same table for every rank card) and the look of card widgets.
class GameCardSettings : public CardSystem::CardServiceSettings {
 public:
  // The table that saves made before the table was stored follow.
  static const std::vector<std::uint32_t>& DefaultCardsNeeded();

  // Copies needed for each rank, index = rank; never empty.
  std::vector<std::uint32_t> cardsNeeded = DefaultCardsNeeded();
  UiCardSettings uiCardSettings;

  ~GameCardSettings() override;

  template <class V>
  void Fields(V& v) {
    CardServiceSettings::Fields(v);
    v("cardsNeeded", cardsNeeded);
    v("uiCardSettings", uiCardSettings);
  }

  // Set by Initialize, which the card service calls when it is enabled. An
  // empty requirement table is reported; the default one is used instead.
  static GameCardSettings* Instance() { return instance_; }
  void Initialize();
  // The published table; the default one while no settings are published.
  static const std::vector<std::uint32_t>& CardsNeeded();

 private:
  static inline GameCardSettings* instance_ = nullptr;
};

}  // namespace flipride
