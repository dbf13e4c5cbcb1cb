/*
 * Derives a currency's name from its type's JSON text; analytics and save names default to it.
 */
#include "economy/currency/BaseSerializableCurrency.h"

#include "core/save/JSONUtility.h"

namespace flipride {

std::string BaseSerializableCurrency::Name() const {
  return ZK::Serialization::JSONEnumString<CurrencyType>::Text(Type());
}

}  // namespace flipride
