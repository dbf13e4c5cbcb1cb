/*
 * Turns a currency gain or spend into an analytics event carrying the amount, the placement, the
 * currency id and the remaining balance. Both directions filter by type, pass the flow to the
 * additional handler if one is set, and end in one shared step that builds and sends the event.
 */
#include "economy/currency/CurrencyAnalytics.h"

#include <algorithm>
#include <vector>

#include "core/util/Port.h"
#include "economy/currency/ICurrencyIO.h"

namespace flipride {

bool CurrencyAnalyticsConfig::IsLogged(CurrencyType type) {
  return std::find(LOG_CURRENCY_TYPES.begin(), LOG_CURRENCY_TYPES.end(), type) != LOG_CURRENCY_TYPES.end();
}

void CurrencyAnalytics::SendSourceEvent(const ICurrencyIO& currency, const AnalyticsParameterValue& amount,
                                        const std::string& source) {
  // An unlisted type stops here, ahead of both receivers, so a Star gain does not reach the
  // additional handler either.
  if (!CurrencyAnalyticsConfig::IsLogged(currency.Type())) return;
  // This call does not depend on the analytics service, whose presence is tested later in Send.
  // The handler is a plain static pointer, so it must outlive its use or be reset to null.
  if (additionalAnalytics_) additionalAnalytics_->SendSourceEvent(currency, amount, source);
  Send(CurrencyAnalyticsConfig::EVENT_SOURCE, CurrencyAnalyticsConfig::PARAMETER_SOURCE_AMOUNT,
       CurrencyAnalyticsConfig::PARAMETER_SOURCE_PLACEMENT, CurrencyAnalyticsConfig::EVENT_SOURCE_TARGETS, currency,
       amount, source);
}

void CurrencyAnalytics::SendSinkEvent(const ICurrencyIO& currency, const AnalyticsParameterValue& amount,
                                      const std::string& sink) {
  if (!CurrencyAnalyticsConfig::IsLogged(currency.Type())) return;
  if (additionalAnalytics_) additionalAnalytics_->SendSinkEvent(currency, amount, sink);
  Send(CurrencyAnalyticsConfig::EVENT_SINK, CurrencyAnalyticsConfig::PARAMETER_SINK_AMOUNT,
       CurrencyAnalyticsConfig::PARAMETER_SINK_PLACEMENT, CurrencyAnalyticsConfig::EVENT_SINK_TARGETS, currency, amount,
       sink);
}

void CurrencyAnalytics::Send(const char* event, const char* amountName, const char* placementName,
                             std::uint32_t targets, const ICurrencyIO& currency, const AnalyticsParameterValue& amount,
                             const std::string& placement) {
  IAnalyticsEvents* analytics = Port<IAnalyticsEvents>::Current();
  if (!analytics) return;
  // The id is sent as the enum's number, so renumbering CurrencyType would change what reported
  // ids mean. The balance is read at this point and includes the change only if the caller has
  // already applied it.
  const std::vector<AnalyticsParameter> parameters{
      {amountName, amount},
      {placementName, placement},
      {CurrencyAnalyticsConfig::PARAMETER_CURRENCY_ID, static_cast<std::int32_t>(currency.Type())},
      {CurrencyAnalyticsConfig::PARAMETER_AMOUNT_REMAINING, currency.AnalyticsValue()},
  };
  analytics->SendEvent(event, parameters, targets);
}

}  // namespace flipride
