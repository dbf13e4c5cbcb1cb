#include "services/analytics/ShopAnalyticsHandler.h"

namespace flipride {

namespace {
bool left = false;
std::vector<std::string>& Ignored() {
  static std::vector<std::string> items;
  return items;
}
}  // namespace

void ShopAnalyticsHandler::SendEvents() {
  if (!left) return;
  Ignored().clear();
  left = false;
}

void ShopAnalyticsHandler::MarkShopLeft(std::vector<std::string> ignoredItems) {
  Ignored() = std::move(ignoredItems);
  left = true;
}

bool ShopAnalyticsHandler::leftShop() { return left; }

const std::vector<std::string>& ShopAnalyticsHandler::ignoredItems() { return Ignored(); }

}  // namespace flipride
