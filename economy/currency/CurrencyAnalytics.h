#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "economy/currency/CurrencyType.h"
#include "economy/ports/AnalyticsPorts.h"

namespace flipride {

class ICurrencyIO;

// Which currency flows are reported, and the names they are reported under.
struct CurrencyAnalyticsConfig {
  // Bonus and Star flows are never reported.
  static constexpr std::array<CurrencyType, 3> LOG_CURRENCY_TYPES{CurrencyType::Soft, CurrencyType::Hard,
                                                                  CurrencyType::Ticket};
  static constexpr const std::array<CurrencyType, 3>& LOG_SOURCE_CURRENCY_TYPES() { return LOG_CURRENCY_TYPES; }
  static constexpr const std::array<CurrencyType, 3>& LOG_SINK_CURRENCY_TYPES() { return LOG_CURRENCY_TYPES; }

  static constexpr const char* EVENT_SOURCE = "currencySource";
  static constexpr const char* EVENT_SINK = "currencySink";
  static constexpr const char* PARAMETER_SOURCE_AMOUNT = "currencyAmountGained";
  static constexpr const char* PARAMETER_SINK_AMOUNT = "currencyAmountSpent";
  static constexpr const char* PARAMETER_SOURCE_PLACEMENT = "placement";
  static constexpr const char* PARAMETER_SINK_PLACEMENT = "placement";
  static constexpr const char* PARAMETER_CURRENCY_ID = "currencyID";
  static constexpr const char* PARAMETER_AMOUNT_REMAINING = "currencyAmountRemaining";
  static constexpr std::uint32_t EVENT_SOURCE_TARGETS = IAnalyticsEvents::NO_TARGETS;
  static constexpr std::uint32_t EVENT_SINK_TARGETS = IAnalyticsEvents::NO_TARGETS;

  static bool IsLogged(CurrencyType type);
};

// A second receiver of every reported flow (the game's resource events).
class ICurrencyAnalyticsHandler {
 public:
  virtual ~ICurrencyAnalyticsHandler() = default;
  virtual void SendSourceEvent(const ICurrencyIO& currency, const AnalyticsParameterValue& amount,
                               const std::string& source) = 0;
  virtual void SendSinkEvent(const ICurrencyIO& currency, const AnalyticsParameterValue& amount,
                             const std::string& source) = 0;
};

// Reports gains ("currencySource") and spends ("currencySink") of the logged
// currencies to the additional handler, then to the analytics service
// installed through Port<IAnalyticsEvents> at the time of the report (none
// installed: nothing is sent there). The amount is what the currency passes:
// the plain number for the game's currencies.
class CurrencyAnalytics {
 public:
  static void SetGameAnalyticsHandler(ICurrencyAnalyticsHandler* handler) { additionalAnalytics_ = handler; }
  static ICurrencyAnalyticsHandler* AdditionalAnalytics() { return additionalAnalytics_; }

  static void SendSourceEvent(const ICurrencyIO& currency, const AnalyticsParameterValue& amount,
                              const std::string& source);
  static void SendSinkEvent(const ICurrencyIO& currency, const AnalyticsParameterValue& amount,
                            const std::string& sink);

 private:
  static void Send(const char* event, const char* amountName, const char* placementName, std::uint32_t targets,
                   const ICurrencyIO& currency, const AnalyticsParameterValue& amount, const std::string& placement);

  static inline ICurrencyAnalyticsHandler* additionalAnalytics_ = nullptr;
};

// The game's way of installing its handler.
class CustomCurrencyAnalytics {
 public:
  static void Set(ICurrencyAnalyticsHandler* handler) { CurrencyAnalytics::SetGameAnalyticsHandler(handler); }
};

}  // namespace flipride
