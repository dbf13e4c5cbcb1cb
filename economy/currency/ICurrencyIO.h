#pragma once

#include <cstdint>
#include <string>

#include "core/events/EventAction.h"
#include "economy/currency/CurrencyType.h"

namespace ZK::SaveSystem {
class ISaveDataHandler;
}

namespace flipride {

// What every currency offers its callers. Grants and payments carry a
// placement tag (source or sink). Main thread only.
class ICurrencyIO {
 public:
  virtual ~ICurrencyIO() = default;

  // Marks `handler` dirty at every change of the balance.
  virtual void Initialize(ZK::SaveSystem::ISaveDataHandler* handler) = 0;
  // False (nothing changes, nothing is reported) for an amount of 0 or less.
  virtual bool Gain(std::int32_t amount, const std::string& source) = 0;
  // False (nothing changes) for an amount of 0 or less or one above the
  // balance.
  virtual bool Spend(std::int32_t amount, const std::string& sink) = 0;
  virtual bool CanAfford(std::int32_t amount) const = 0;
  // Parameterless listeners called after every change, in the order added.
  virtual ZK::EventActionBase& OnChangeCallback() = 0;
  virtual std::string ToLargeNumberString() const = 0;
  virtual CurrencyType Type() const = 0;
  // The balance as analytics reports it.
  virtual std::int32_t AnalyticsValue() const = 0;
};

}  // namespace flipride
