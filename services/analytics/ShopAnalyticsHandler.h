#pragma once

#include <string>
#include <vector>

namespace flipride {

// The shop's analytics bookkeeping between visits.
class ShopAnalyticsHandler {
 public:
  // When the shop was left since the last call: forgets the ignored shop
  // items and the left-shop flag.
  static void SendEvents();
  static void MarkShopLeft(std::vector<std::string> ignoredItems);
  static bool leftShop();
  static const std::vector<std::string>& ignoredItems();
};

}  // namespace flipride
