/*
 * Turns the game's analytics calls into design, progression and resource events on the
 * product-analytics service. Design events given as parts are checked and joined into one name,
 * then sent by the overload that takes a finished name; both progression overloads meet in
 * SendProgression. ServiceCoreInitialize installs the currency and tutorial hooks and subscribes
 * to the core, and OnShutdown undoes only the core subscriptions.
 */
#include "services/analytics/AnalyticsHandler.h"

#include "core/lifecycle/Core.h"
#include "core/log/DevLog.h"
#include "economy/currency/CurrencyAnalytics.h"
#include "services/analytics/AnalyticsTrackers.h"
#include "services/analytics/CustomCurrencyAnalytics.h"
#include "services/platform/PlatformServices.h"

namespace flipride::Trovik2Analytics {

namespace {

constexpr std::size_t kMaxParts = 5;

// Looked up on each call, so no reference to the service is kept here.
LocalProductAnalytics& Product() { return PlatformServices::Current().product(); }

// One string shared by all joined names, which holds a name only until the next event is built;
// this relies on calls staying on one thread.
std::string& Builder() {
  static std::string builder;
  return builder;
}

// Only presence decides the levels: level 3 brings level 2 along, empty
// when absent.
void SendProgression(GAProgressionStatus status, std::optional<int> score, const std::string& level1,
                     const std::optional<std::string>& level2, const std::optional<std::string>& level3) {
  if (level3) {
    // An absent level 2 becomes an empty string so that level 3 keeps its place: "World1", none,
    // "Boss" is sent as "World1", "", "Boss".
    Product().NewProgressionEvent(status, level1, level2.value_or(""), level3, score);
  } else {
    Product().NewProgressionEvent(status, level1, level2, std::nullopt, score);
  }
}

}  // namespace

void AnalyticsHandler::ServiceCoreInitialize() {
  // Static because only its address is handed over: the object has to outlive this call, and a
  // second call passes the same one.
  static CustomCurrencyAnalytics currencyAnalytics;
  ::flipride::CustomCurrencyAnalytics::Set(&currencyAnalytics);
  static TutorialAnalyticsHandler tutorialAnalytics;
  ZK::Tutorial::CustomTutorialAnalytics::Set(&tutorialAnalytics);
  // Without a core the two hooks above are still installed; only the subscriptions are left out.
  if (ZK::Core* core = ZK::Core::Instance()) {
    core->OnShutdown.AddListener(ZK::Callback<>{&AnalyticsHandler::OnShutdown});
    core->save.OnNewSaveCreated.AddListener(ZK::Callback<>{&AnalyticsHandler::OnNewSave});
    core->save.OnLoaded.AddListener(ZK::Callback<>{&AnalyticsHandler::OnLoadedSave});
  }
}

void AnalyticsHandler::OnShutdown() {
  if (ZK::Core* core = ZK::Core::Instance()) {
    // Each callback is built from the same function as in ServiceCoreInitialize, so the two lists
    // have to be changed together.
    core->OnShutdown.RemoveListener(ZK::Callback<>{&AnalyticsHandler::OnShutdown});
    core->save.OnNewSaveCreated.RemoveListener(ZK::Callback<>{&AnalyticsHandler::OnNewSave});
    core->save.OnLoaded.RemoveListener(ZK::Callback<>{&AnalyticsHandler::OnLoadedSave});
  }
}

void AnalyticsHandler::SendDesignEvent(const std::vector<std::string>& parts) { SendDesignEvent(std::nullopt, parts); }

void AnalyticsHandler::SendDesignEvent(std::optional<double> value, const std::vector<std::string>& parts) {
  // This also protects the pop_back below, which must not run on an empty string.
  if (parts.empty()) {
    ZK::DevLog::LogError(LOG_CATEGORY, "No event name was passed.");
    return;
  }
  if (parts.size() > kMaxParts) {
    ZK::DevLog::LogError(LOG_CATEGORY, "Too many event params, 5 is max.");
    return;
  }
  std::string& name = Builder();
  name.clear();
  for (const std::string& part : parts) {
    name += part;
    name += ':';
  }
  // Drops the separator left after the last part: "Shop" and "Open" give "Shop:Open:" and then
  // "Shop:Open".
  name.pop_back();
  SendDesignEvent(name, value);
}

void AnalyticsHandler::SendDesignEvent(const std::string& name, std::optional<double> value) {
  // Tests presence, not the number, so a value of 0 is still sent.
  if (value) {
    Product().NewDesignEvent(name, *value);
  } else {
    Product().NewDesignEvent(name);
  }
}

void AnalyticsHandler::SendProgressionEvent(GAProgressionStatus status, const std::string& level1,
                                            const std::optional<std::string>& level2,
                                            const std::optional<std::string>& level3) {
  // No score is passed as nullopt, which keeps it distinct from a score of 0.
  SendProgression(status, std::nullopt, level1, level2, level3);
}

void AnalyticsHandler::SendProgressionEvent(GAProgressionStatus status, int score, const std::string& level1,
                                            const std::optional<std::string>& level2,
                                            const std::optional<std::string>& level3) {
  SendProgression(status, score, level1, level2, level3);
}

void AnalyticsHandler::SendResourceEvent(GAResourceFlowType flow, const std::string& currency, int amount,
                                         const std::string& itemType, const std::string& itemId) {
  Product().NewResourceEvent(flow, currency, static_cast<float>(amount), itemType, itemId);
}

void AnalyticsHandler::LogDesignShownBanner() { SendDesignEvent(std::string("ShownBanner")); }

void AnalyticsHandler::LogDesignShownInterstitial() { SendDesignEvent(std::string("ShownInterstitial")); }

}  // namespace flipride::Trovik2Analytics
