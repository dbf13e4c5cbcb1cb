#pragma once

#include <string>

#include "core/save/ISaveDataHandler.h"
#include "core/save/SerializationUtility.h"
#include "economy/currency/BaseSerializableCurrency.h"
#include "economy/currency/CurrencyAnalytics.h"

namespace flipride {

// A currency whose balance is a T. Every change of the balance goes through
// SetCurrentValue, which calls the change listeners (also when the value
// stays the same). The T forms of the operations carry the type in their
// names so that they stay apart from the int forms when T is int.
template <class T>
class BaseCurrency : public BaseSerializableCurrency {
 public:
  using ValueType = T;

  const T& CurrentValue() const { return currentValue; }
  void SetCurrentValue(const T& value) {
    currentValue = value;
    InvokeChangeCallback();
  }

  void Initialize(ZK::SaveSystem::ISaveDataHandler* handler) override {
    if (!handler) return;
    onChangeCallback.AddListener(ZK::Callback<>::Bind(handler, [handler] { handler->SetIsDirtySaveData(true); }));
  }

  bool CanAfford(std::int32_t amount) const override { return CanAffordAmount(FromInt(amount)); }
  bool Gain(std::int32_t amount, const std::string& source) override { return GainAmount(FromInt(amount), source); }
  bool Spend(std::int32_t amount, const std::string& sink) override { return SpendAmount(FromInt(amount), sink); }

  std::string GetSaveData() const override {
    return ZK::Serialization::SerializationUtility::SerializeToBase64(currentValue, false, nullptr);
  }
  void FromSaveData(const std::string& text) override {
    SetCurrentValue(
        ZK::Serialization::SerializationUtility::DeserializeFromBase64<T>(text, FromInt(0), false, nullptr));
  }

  virtual T FromInt(std::int32_t value) const = 0;
  // balance >= amount
  virtual bool CanAffordAmount(const T& amount) const { return currentValue >= amount; }

  virtual bool GainAmount(const T& amount, const std::string& source) {
    if (!IsLargerThanZero(amount)) return false;
    Add(amount);
    TrackSource(amount, source);
    return true;
  }

  virtual bool SpendAmount(const T& amount, const std::string& sink) {
    if (!IsLargerThanZero(amount) || !CanAffordAmount(amount)) return false;
    Subtract(amount);
    TrackSink(amount, sink);
    return true;
  }

  virtual std::string ToLargeNumberString(const T& amount) const = 0;
  std::string ToLargeNumberString() const override { return ToLargeNumberString(currentValue); }
  virtual void Clear() { ClearCurrency(); }

  template <class V>
  void Fields(V& v) {
    v("value", currentValue);
  }

 protected:
  virtual bool IsLargerThanZero(const T& amount) const { return amount > FromInt(0); }
  virtual void Add(const T& amount) = 0;
  virtual void Subtract(const T& amount) = 0;
  // Reported with the display text of the amount; the game's currencies
  // report the number itself.
  virtual void TrackSource(const T& amount, const std::string& source) {
    CurrencyAnalytics::SendSourceEvent(*this, ToLargeNumberString(amount), source);
  }
  virtual void TrackSink(const T& amount, const std::string& sink) {
    CurrencyAnalytics::SendSinkEvent(*this, ToLargeNumberString(amount), sink);
  }
  virtual void ClearCurrency() { SetCurrentValue(FromInt(0)); }

  T currentValue{};
};

}  // namespace flipride
