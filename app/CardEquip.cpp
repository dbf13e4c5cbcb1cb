/*
 * Equips cosmetic cards named as text once the core is up. CheckCardName validates a name,
 * EquipOnStart stores the list, and EquipPending works through it when the core reports its
 * initialisation.
 */
#include "app/CardEquip.h"

#include "core/lifecycle/Core.h"
#include "core/log/DevLog.h"
#include "economy/cards/CardIDMath.h"
#include "economy/cards/GameCardService.h"

namespace flipride {

namespace {

using CardSystem::CardID;
using CardSystem::CardType;

bool IsCosmetic(CardType type) {
  for (const CardType cosmetic : GameCardService::COSMETIC_CARD_TYPES) {
    if (cosmetic == type) return true;
  }
  return false;
}

std::vector<std::string>& Pending() {
  static std::vector<std::string> names;
  return names;
}

void EquipPending() {
  GameCardService* service = GameCardService::Instance();
  for (const std::string& name : Pending()) {
    // The lookup is dereferenced unchecked, so names must have passed CheckCardName first.
    const CardID id = *engine::EnumFromName<CardID>(name);
    if (!service || !service->IsInitialized()) {
      ZK::DevLog::LogError(GameCardService::LOG_CATEGORY, "No card service runs to equip {0}", name);
      continue;
    }
    ZK::CardSystem::ICard& owned = service->GetCard(id);
    // A card without save data gets an entry with zero copies before it is selected.
    if (!owned.HasSaveData()) owned.Add(0, "Cheat");
    service->SetSelectedCardID(CardSystem::CardIDMath::GetCardType(id), id);
    ZK::DevLog::Log(GameCardService::LOG_CATEGORY, "Equipped {0}", name);
  }
  // Emptied so that a further initialisation equips nothing again.
  Pending().clear();
}

}  // namespace

std::string CardEquip::CheckCardName(const std::string& name) {
  const std::optional<CardID> id = engine::EnumFromName<CardID>(name);
  if (!id) return "\"" + name + "\" is no card id";
  if (!IsCosmetic(CardSystem::CardIDMath::GetCardType(*id))) return "\"" + name + "\" is no cosmetic card";
  return {};
}

void CardEquip::EquipOnStart(std::vector<std::string> names) {
  if (names.empty()) return;
  // Replaces any earlier list, and must come before AddListener, which may run EquipPending at
  // once.
  Pending() = std::move(names);
  ZK::Core::OnInitialized.AddListener(ZK::Callback<>{&EquipPending});
}

}  // namespace flipride
