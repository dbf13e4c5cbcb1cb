/*
 * Turns a number of currency cards into an amount of currency and picks the icon and rarity for a
 * given amount. Add finds the currency from the card's id, converts the copies through the asset
 * and books the gain there, so no card count is stored.
 */
#include "economy/cards/CurrencyCards.h"

#include "core/log/DevLog.h"
#include "economy/currency/CurrencyService.h"
#include "engine/math/Mathf.h"

namespace flipride {

using CardSystem::CurrencyConst;

std::int32_t CurrencyCardAsset::GetCurrencyCount(std::uint32_t numberOfCards) const {
  // With 0.5 per card, 5 cards make 2.5, which rounds to 2.
  const float product = currencyPerCard * static_cast<float>(numberOfCards);
  return engine::Mathf::RoundToInt(product);
}

BundleData CurrencyCardAsset::GetBundleData(std::int32_t amount) const {
  if (shopSizes.empty()) {
    ZK::DevLog::LogError(LOG_CATEGORY, "No BundleDatas defined in ShopSizes in the Currency Card Settings");
    return BundleData{};
  }
  const BundleData* best = nullptr;
  for (const BundleData& entry : shopSizes) {
    // Entries may stand in any order: with minimums of 100, 1000 and 500, an amount of 700 picks
    // 500.
    if (entry.minimalAmount <= amount && (!best || entry.minimalAmount > best->minimalAmount)) best = &entry;
  }
  return best ? *best : BundleData{};
}

std::string CurrencyCardAsset::GetBundleSprite(std::int32_t forAmount) const {
  const BundleData bundle = GetBundleData(forAmount);
  return bundle.icon.empty() ? icon : bundle.icon;
}

const CardSystem::UIRarityData& CurrencyCard::GetUIColors(std::int32_t forAmount) const {
  return GameCardRules::RarityLook(Asset()->GetBundleData(forAmount).rarity);
}

ICurrencyIO* CurrencyCard::GetCurrency() const {
  const std::int32_t id = static_cast<std::int32_t>(ID());
  if (id < CurrencyConst::LOWER_LIMIT || id > CurrencyConst::UPPER_LIMIT) return nullptr;
  // Tested from the highest offset down, so an id of 2000000340 fails the ticket test and stops at
  // hard.
  if (id >= CurrencyConst::CURRENCY_EVENT_TICKET_OFFSET) return CurrencyService::GetCurrency(CurrencyType::Ticket);
  if (id >= CurrencyConst::CURRENCY_HARD_OFFSET) return CurrencyService::GetCurrency(CurrencyType::Hard);
  return CurrencyService::GetCurrency(CurrencyType::Soft);
}

std::uint32_t CurrencyCard::Add(std::uint32_t amount, const std::string& source) {
  if (ICurrencyIO* currency = GetCurrency()) currency->Gain(Asset()->GetCurrencyCount(amount), source);
  return 0;
}

}  // namespace flipride
