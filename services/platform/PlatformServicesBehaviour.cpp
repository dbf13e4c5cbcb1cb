#include "services/platform/PlatformServicesBehaviour.h"

#include "core/lifecycle/Core.h"
#include "core/log/DevLog.h"
#include "services/platform/PlatformServices.h"

namespace flipride {

void PlatformServicesBehaviour::Awake() {
  PlatformServices& services = PlatformServices::Current();
  if (const PlatformSettings* configured = settings.Get()) {
    services.Configure(*configured);
  } else {
    ZK::DevLog::LogError(this, "Platform", "No PlatformSettings are set; the platform stand-ins keep their defaults");
  }
  // Comes after Configure, so that the services start with the asset's values when one is set.
  services.Start();
  ZK::Core::OnInitialized.AddListener({this, &PlatformServicesBehaviour::CoreInitialized});
}

void PlatformServicesBehaviour::CoreInitialized() {
  if (ZK::Core* core = ZK::Core::Instance()) PlatformServices::FlushWith(*core);
}

void PlatformServicesBehaviour::OnDestroy() {
  // The callback refers to this component, so it must not stay registered once the component is
  // gone.
  ZK::Core::OnInitialized.RemoveListener({this, &PlatformServicesBehaviour::CoreInitialized});
  PlatformServices::FlushAll();
}

void PlatformServicesBehaviour::Update() { PlatformServices::Current().Tick(); }

void PlatformServicesBehaviour::OnApplicationQuit() { PlatformServices::FlushAll(); }

}  // namespace flipride
