/*
 * Looks up card widget styling and serves the copies-per-rank table. Initialize publishes one
 * settings object in a static slot, which CardsNeeded reads, falling back to the built-in table.
 */
#include "economy/cards/GameCardSettings.h"

#include "core/log/DevLog.h"

namespace flipride {

const CardSystem::UIRarityData& UiCardSettings::GetRarityData(CardSystem::CardRarity rarity) const {
  // One shared static, so the returned reference stays valid after the call.
  static const CardSystem::UIRarityData none;
  const auto index = static_cast<std::size_t>(rarity);
  return index < ui.data.size() ? ui.data[index] : none;
}

const UICardTypeData* UiCardSettings::GetUICardTypeData(CardSystem::CardType type) const {
  for (const UICardTypeData& entry : uiCardTypeData) {
    if (entry.type == type) return &entry;
  }
  return nullptr;
}

const std::vector<std::uint32_t>& GameCardSettings::DefaultCardsNeeded() {
  static const std::vector<std::uint32_t> table{0, 2, 6, 16};
  return table;
}

void GameCardSettings::Initialize() {
  instance_ = this;
  if (cardsNeeded.empty()) {
    ZK::DevLog::LogError(this, "Cards", "{0} has no cardsNeeded; every rank card follows {{0, 2, 6, 16}}", name());
  }
}

GameCardSettings::~GameCardSettings() {
  // A newer object may have taken the slot, and its registration must survive this one's
  // destruction.
  if (instance_ == this) instance_ = nullptr;
}

const std::vector<std::uint32_t>& GameCardSettings::CardsNeeded() {
  // Tests emptiness on each call, so callers can index the result without checking its size.
  if (instance_ && !instance_->cardsNeeded.empty()) return instance_->cardsNeeded;
  return DefaultCardsNeeded();
}

}  // namespace flipride
