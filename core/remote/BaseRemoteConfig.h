#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "core/remote/IRemoteConfig.h"
#include "core/remote/IRemoteConfigListener.h"
#include "core/remote/IRemoteSettingsController.h"
#include "core/remote/StableAsset.h"

namespace ZK::RemoteSettings {

// A configuration asset whose Data one remote key can replace: the key's
// text is taken over when it changed since the last accepted text, parses as
// JSON and passes the object's sanity check. Until then Data holds the
// asset's own values, and a refused text leaves it as it is.
template <class T>
class BaseRemoteConfig : public StableAsset<T>, public IRemoteConfigListener {
  static_assert(std::is_base_of_v<IRemoteConfig, T>, "a remote configuration implements IRemoteConfig");

 public:
  // Whether the latest notification brought new data.
  bool IsNewData() const { return isNewData; }

  // The remote key (the asset's own name when the data names none).
  std::string Name() const {
    std::string key = this->data.FieldName();
    return key.empty() ? this->name() : key;
  }

  void OnSettingsAvailable(IRemoteSettingsController& controller) override {
    std::optional<T> received;
    isNewData = controller.TryGetRemoteConfig<T>(this->data.FieldName(), received);
    if (isNewData) ApplyRemoteData(std::move(*received));
  }

  template <class V>
  void Fields(V& v) {
    StableAsset<T>::Fields(v);
  }

 protected:
  // Subclasses react after calling this.
  virtual void ApplyRemoteData(T received) { this->data = std::move(received); }

  bool isNewData = false;
};

}  // namespace ZK::RemoteSettings
