/*
 * Supplies the vehicle cards' template previews, their unlock step and the collection's access to
 * the card service.
 */
#include "economy/cards/VehicleCards.h"

#include "core/save/JSONUtility.h"
#include "core/util/Port.h"
#include "economy/cards/GameCardService.h"
#include "economy/ports/CardPorts.h"

namespace flipride {

std::vector<engine::GameObject*> VehicleCardAsset::TemplatePreview() const {
  std::vector<engine::GameObject*> templates;
  for (const auto& item : items) {
    if (engine::GameObject* root = item.Get()) templates.push_back(root);
  }
  return templates;
}

void VehicleCard::OnNewUnlock() {
  CosmeticRankCard::OnNewUnlock();
  const VehicleCardCollection* collection = VehicleCardCollection::Instance();
  ICardAnalytics* analytics = Port<ICardAnalytics>::Current();
  // RankCard::Add calls OnNewUnlock after SetUnseen has created the save record, so IsLocked() is
  // already false for this card when the collection counts its unlocked vehicles.
  if (collection && analytics && collection->IsFirstVehicleUnlock()) {
    analytics->SendFirstBikeUnlocked(ZK::Serialization::JSONEnumString<CardSystem::VehicleID>::Text(VehicleID()));
  }
}

GameCardService* VehicleCardCollection::CardService() { return GameCardService::Instance(); }

}  // namespace flipride
