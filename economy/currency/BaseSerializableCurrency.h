#pragma once

#include <string>

#include "core/events/EventAction.h"
#include "economy/currency/ICurrencyIO.h"

namespace flipride {

// A currency that keeps its change listeners and can write its balance on
// its own. Movable so that a saved state can be read into place.
class BaseSerializableCurrency : public ICurrencyIO {
 public:
  BaseSerializableCurrency() = default;
  BaseSerializableCurrency(BaseSerializableCurrency&&) noexcept = default;
  BaseSerializableCurrency& operator=(BaseSerializableCurrency&&) noexcept = default;
  ~BaseSerializableCurrency() override = default;

  ZK::EventActionBase& OnChangeCallback() override { return onChangeCallback; }
  // The name of Type() ("Soft", "Hard", ...).
  virtual std::string Name() const;
  virtual std::string AnalyticsName() const { return Name(); }
  virtual std::string SaveName() const { return Name(); }
  // The balance alone as Base64 XML, and back (0 when the text does not
  // read). The saved state writes whole currencies instead; nothing in the
  // game calls these.
  virtual std::string GetSaveData() const = 0;
  virtual void FromSaveData(const std::string& text) = 0;
  virtual void InvokeChangeCallback() { onChangeCallback.Raise(); }

 protected:
  ZK::EventAction onChangeCallback;
};

}  // namespace flipride
