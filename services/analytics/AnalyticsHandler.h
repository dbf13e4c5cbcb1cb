#pragma once

#include <optional>
#include <string>
#include <vector>

#include "services/platform/LocalProductAnalytics.h"

namespace flipride::Trovik2Analytics {

// The game's gateway to the product-analytics service: design events of 1
// to 5 parts joined by ':' with an optional number, progression events of
// 1 to 3 levels and resource events. Main thread only.
class AnalyticsHandler {
 public:
  static constexpr const char* LOG_CATEGORY = "Analytics";

  // Start-up wiring, called by the publisher ad platform as it initialises:
  // installs the currency resource events and the tutorials' extra
  // reporting, and follows the core's shutdown.
  static void ServiceCoreInitialize();
  static void OnShutdown();
  static void OnNewSave() {}
  static void OnLoadedSave() {}
  static void LogEvent(const std::string&) {}

  static void SendDesignEvent(const std::vector<std::string>& parts);
  // No parts, or more than 5, log an error and send nothing. Parts are not
  // checked: one holding ':' adds levels.
  static void SendDesignEvent(std::optional<double> value, const std::vector<std::string>& parts);
  // The name as it is.
  static void SendDesignEvent(const std::string& name, std::optional<double> value = std::nullopt);
  // Levels 2 and 3 count when present, empty or not.
  static void SendProgressionEvent(GAProgressionStatus status, const std::string& level1,
                                   const std::optional<std::string>& level2 = std::nullopt,
                                   const std::optional<std::string>& level3 = std::nullopt);
  // The same with a score attached.
  static void SendProgressionEvent(GAProgressionStatus status, int score, const std::string& level1,
                                   const std::optional<std::string>& level2 = std::nullopt,
                                   const std::optional<std::string>& level3 = std::nullopt);
  static void SendResourceEvent(GAResourceFlowType flow, const std::string& currency, int amount,
                                const std::string& itemType, const std::string& itemId);
  static void LogDesignShownBanner();
  static void LogDesignShownInterstitial();
};

}  // namespace flipride::Trovik2Analytics
