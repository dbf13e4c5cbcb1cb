/*
 * Reports shop payments through TrovikAnalytics and remembers, for one visit, what was offered but
 * not taken. Payments by rewarded video go to the rewarded-video report and the others to the
 * shop-purchase report. Entering the shop empties the list, leaving it raises a flag, and
 * SendEvents acts on that flag by resetting both. This state is shared by the whole process and
 * has no locking, so calls belong on one thread.
 */
#include "services/analytics/ShopAnalyticsHandler.h"

#include "services/analytics/TrovikAnalytics.h"

namespace flipride {

namespace {
bool exitedShop = false;
// Built on first use, so it is ready even when called during static initialisation of another
// source file.
std::vector<std::string>& Ignored() {
  static std::vector<std::string> items;
  return items;
}
// Shared by the bought and the ignored report, so a deal of 5 cards is named "Deal:5" in both.
std::string DealName(std::int32_t cardCount) { return "Deal:" + std::to_string(cardCount); }
}  // namespace

void ShopAnalyticsHandler::HandleBuyLootboxItem(const std::string& analyticsName, const std::string& uniqueId,
                                                bool sendAsRVData) {
  if (sendAsRVData) {
    TrovikAnalytics::SendRewardedVideoRewarded(TrovikAnalytics::RewardedVideoType::RVLootbox, "");
    return;
  }
  TrovikAnalytics::SendShopBought(analyticsName.empty() ? uniqueId : analyticsName, 0);
}

void ShopAnalyticsHandler::HandleIgnoredLootboxShopItem(const std::string& lootboxUniqueId, bool purchasable) {
  // An item the player could not have bought does not count as ignored.
  if (purchasable) AddIgnored(lootboxUniqueId);
}

void ShopAnalyticsHandler::HandleBuyDailyDealShopItem(std::int32_t cardCount) {
  TrovikAnalytics::SendShopBought(DealName(cardCount), cardCount);
}

void ShopAnalyticsHandler::HandleIgnoredDailyDealShopItem(std::int32_t cardCount, bool purchasable) {
  if (purchasable) AddIgnored(DealName(cardCount));
}

// The amount 0 makes SendShopBought send the event without a value.
void ShopAnalyticsHandler::HandleBuyDailyDealRefresh() { TrovikAnalytics::SendShopBought("DealRefresh", 0); }

void ShopAnalyticsHandler::HandleBuyTicket(std::int32_t paymentOption, const std::string& analyticsTag) {
  if (paymentOption == 2) {
    TrovikAnalytics::SendRewardedVideoRewarded(TrovikAnalytics::RewardedVideoType::EventTicket, "");
    return;
  }
  TrovikAnalytics::SendShopBought(analyticsTag, 0);
}

void ShopAnalyticsHandler::HandleBuyGiftShopItem() {
  TrovikAnalytics::SendRewardedVideoRewarded(TrovikAnalytics::RewardedVideoType::FreeRubyPack, "");
}

void ShopAnalyticsHandler::HandleIgnoredGiftShopItem() { AddIgnored("RVGift"); }

void ShopAnalyticsHandler::HandleBuyHardCurrencyShopItem(const std::string& analyticsTag) {
  TrovikAnalytics::SendShopBought(analyticsTag, 0);
}

void ShopAnalyticsHandler::HandleBoughtPackIAP(const std::string& purchaseId, std::int32_t rank) {
  // A purchase id "pack" at rank 12 is reported as "pack:12". The colon keeps the rank apart from
  // the id.
  TrovikAnalytics::SendShopBought(purchaseId + ":" + std::to_string(rank), 0);
}

void ShopAnalyticsHandler::HandleIgnoredPackIAP(const std::string& purchaseId) { AddIgnored(purchaseId); }

void ShopAnalyticsHandler::AddIgnored(const std::string& name) { Ignored().push_back(name); }

void ShopAnalyticsHandler::OnEnterShop() {
  // Clears a leave that SendEvents has not handled yet, so that a new visit starts with an empty
  // list and SendEvents does nothing until the next exit.
  exitedShop = false;
  Ignored().clear();
}

void ShopAnalyticsHandler::OnExitShop() { exitedShop = true; }

void ShopAnalyticsHandler::SendEvents() {
  // Does nothing while the shop is open, which keeps the list of the running visit; a second call
  // after one exit also returns here.
  if (!exitedShop) return;
  Ignored().clear();
  exitedShop = false;
}

bool ShopAnalyticsHandler::leftShop() { return exitedShop; }

const std::vector<std::string>& ShopAnalyticsHandler::ignoredItems() { return Ignored(); }

}  // namespace flipride
