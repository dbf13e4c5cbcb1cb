/*
 * Translates currency grants and spends into resource events for AnalyticsHandler. Both public
 * senders differ in the flow direction alone and share Send, which resolves the currency name,
 * turns the amount into an integer and derives the item type from the source tag. The untouched
 * tag goes along as the item id, so a tag without a placement can still be told apart.
 */
#include "services/analytics/CustomCurrencyAnalytics.h"

#include <charconv>

#include "economy/currency/ICurrencyIO.h"
#include "services/analytics/AnalyticsHandler.h"
#include "services/analytics/ResourcePlacement.h"

namespace flipride::Trovik2Analytics {

namespace {

// Accepts a number or text. Text is read from its start: "250" gives 250 and "12x" gives 12, while
// text without leading digits, or a number too large for int, leaves the initial 0.
int AmountOf(const AnalyticsParameterValue& amount) {
  if (const auto* number = std::get_if<std::int32_t>(&amount)) return *number;
  const std::string& text = std::get<std::string>(amount);
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

void Send(GAResourceFlowType flow, const ICurrencyIO& currency, const AnalyticsParameterValue& amount,
          const std::string& source) {
  AnalyticsHandler::SendResourceEvent(flow, CustomCurrencyAnalytics::CurrencyToString(currency), AmountOf(amount),
                                      CustomCurrencyAnalytics::TranslateSourceToItemType(source), source);
}

}  // namespace

void CustomCurrencyAnalytics::SendSourceEvent(const ICurrencyIO& currency, const AnalyticsParameterValue& amount,
                                              const std::string& source) {
  Send(GAResourceFlowType::Source, currency, amount, source);
}

void CustomCurrencyAnalytics::SendSinkEvent(const ICurrencyIO& currency, const AnalyticsParameterValue& amount,
                                            const std::string& source) {
  Send(GAResourceFlowType::Sink, currency, amount, source);
}

std::string CustomCurrencyAnalytics::CurrencyToString(const ICurrencyIO& currency) {
  return engine::EnumNameOrNumber(currency.Type());
}

std::string CustomCurrencyAnalytics::TranslateSourceToItemType(const std::string& source) {
  // Names are tried before numbers, so "Shop" and "15" both end up as "Shop".
  if (const auto named = engine::EnumFromName<ResourcePlacement>(source)) return ToString(*named);
  std::int32_t number = 0;
  const char* end = source.data() + source.size();
  const auto [stop, error] = std::from_chars(source.data(), end, number);
  // The number must fill the whole tag: "15x" stops early and becomes "Unknown", unlike the
  // amounts above, which tolerate trailing text.
  if (!source.empty() && error == std::errc() && stop == end) return ToString(static_cast<ResourcePlacement>(number));
  return ToString(ResourcePlacement::Unknown);
}

}  // namespace flipride::Trovik2Analytics
