/*
 * Reads a price's `data` text as minutes or as a currency, and turns a price into a short string.
 * Each reading has its own fallback for text it cannot use.
 */
#include "gameplay/run/ports/ShopPorts.h"

#include <charconv>

namespace flipride {

namespace {

// A whole 32-bit decimal number, the whole text.
bool ParseInt(const std::string& text, std::int32_t& out) {
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, out);
  // The `at == end` test refuses trailing characters: "30m" stops at the "m", so DataAsMinutes
  // gives -1 instead of 30.
  return error == std::errc() && at == end && !text.empty();
}

}  // namespace

std::int32_t PaymentDefinition::DataAsMinutes() const {
  std::int32_t minutes = 0;
  return ParseInt(data, minutes) ? minutes : -1;
}

CurrencyType PaymentDefinition::DataAsCurrency() const {
  if (const auto named = engine::EnumFromName<CurrencyType>(data)) return *named;
  std::int32_t number = 0;
  // The text may also hold the currency's number, accepted only if the enum defines it.
  if (ParseInt(data, number) && engine::IsDefinedEnum(static_cast<CurrencyType>(number))) {
    return static_cast<CurrencyType>(number);
  }
  return CurrencyType::Soft;
}

std::string PaymentDefinition::BuyString() const {
  if (IsCurrency()) return data + ":" + std::to_string(amount);
  return std::string(engine::EnumToName(pay));
}

}  // namespace flipride
