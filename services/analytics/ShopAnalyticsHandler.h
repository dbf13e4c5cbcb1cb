#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace flipride {

// Shop payments as purchase events, and the items that were on offer but not
// taken during a visit (kept in memory only, never sent). The shop's items
// hand in the few values each report needs.
class ShopAnalyticsHandler {
 public:
  // A lootbox flagged as rewarded-video data reports the rewarded video
  // RVLootbox; else "ShopPurchase" with its analytics name, or its unique id
  // when that is empty.
  static void HandleBuyLootboxItem(const std::string& analyticsName, const std::string& uniqueId, bool sendAsRVData);
  static void HandleIgnoredLootboxShopItem(const std::string& lootboxUniqueId, bool purchasable);
  // "ShopPurchase", "Deal:<cards>" with the card count as value.
  static void HandleBuyDailyDealShopItem(std::int32_t cardCount);
  static void HandleIgnoredDailyDealShopItem(std::int32_t cardCount, bool purchasable);
  static void HandleBuyDailyDealRefresh();
  // paymentOption 2 (rewarded video) reports the rewarded video EventTicket.
  static void HandleBuyTicket(std::int32_t paymentOption, const std::string& analyticsTag);
  static void HandleBuyGiftShopItem();
  static void HandleIgnoredGiftShopItem();
  static void HandleBuyHardCurrencyShopItem(const std::string& analyticsTag);
  // "ShopPurchase", "<purchase id>:<player rank>".
  static void HandleBoughtPackIAP(const std::string& purchaseId, std::int32_t rank);
  static void HandleIgnoredPackIAP(const std::string& purchaseId);

  static void AddIgnored(const std::string& name);
  static void OnEnterShop();
  static void OnExitShop();
  // When the shop was left since the last call: forgets the ignored items
  // and the left-shop flag.
  static void SendEvents();

  static bool leftShop();
  static const std::vector<std::string>& ignoredItems();
};

}  // namespace flipride
