#pragma once

#include <memory>
#include <typeinfo>

#include "core/lifecycle/BaseMarmoService.h"
#include "core/remote/BaseRemoteSettingsController.h"

namespace ZK::RemoteSettings {

// The service through which the remote-settings controller is found:
//   RemoteSettingsCore<>                       the lookup type (Core::GetService)
//   RemoteSettingsCore<TSettingsController>    keeps a typed controller
template <class... TSettingsController>
class RemoteSettingsCore;

template <>
class RemoteSettingsCore<> : public BaseMarmoService<> {
 public:
  // Null until the concrete service made its controller.
  virtual BaseRemoteSettingsController* BaseRemoteSettings() const = 0;

  template <class V>
  void Fields(V& v) {
    BaseMarmoService<>::Fields(v);
  }

 protected:
  virtual void SetBaseRemoteSettings(std::unique_ptr<BaseRemoteSettingsController> controller) = 0;
};

template <class TSettingsController>
class RemoteSettingsCore<TSettingsController> : public RemoteSettingsCore<> {
 public:
  TSettingsController* RemoteSettings() const { return remoteSettings.get(); }
  BaseRemoteSettingsController* BaseRemoteSettings() const override { return remoteSettings.get(); }

  template <class V>
  void Fields(V& v) {
    RemoteSettingsCore<>::Fields(v);
  }

 protected:
  // A controller of another type is a std::bad_cast.
  void SetBaseRemoteSettings(std::unique_ptr<BaseRemoteSettingsController> controller) override {
    if (controller != nullptr && dynamic_cast<TSettingsController*>(controller.get()) == nullptr) {
      throw std::bad_cast();
    }
    remoteSettings.reset(static_cast<TSettingsController*>(controller.release()));
  }

  std::unique_ptr<TSettingsController> remoteSettings;
};

}  // namespace ZK::RemoteSettings
