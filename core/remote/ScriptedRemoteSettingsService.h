#pragma once

#include <map>
#include <string>

#include "core/lifecycle/IRestartable.h"
#include "core/remote/BaseRemoteSettingsOptions.h"
#include "core/remote/RemoteSettingsCore.h"
#include "core/remote/ScriptedRemoteSettingsController.h"
#include "engine/object/Ref.h"

namespace ZK::RemoteSettings {

// The remote-settings service over the scripted source: a core holding it
// serves remote data from its configured map without any outside service.
class ScriptedRemoteSettingsService : public RemoteSettingsCore<ScriptedRemoteSettingsController>, public IRestartable {
 public:
  engine::Ref<BaseRemoteSettingsOptions> options;
  // The data the source holds from the start; absent means none.
  std::map<std::string, std::string> config;
  bool hasConfig = false;
  bool reportOnInitialize = false;

  template <class V>
  void Fields(V& v) {
    RemoteSettingsCore<ScriptedRemoteSettingsController>::Fields(v);
    v("options", options);
    v("config", config);
    v("hasConfig", hasConfig);
    v("reportOnInitialize", reportOnInitialize);
  }

  std::string ServiceKey() const override { return "ScriptedRemoteData"; }

  // Makes the controller with the options asset and initialises it.
  void Initialize() override;
  void Disable() override;
  void Restart() override;
};

}  // namespace ZK::RemoteSettings
