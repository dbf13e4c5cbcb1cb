/*
 * Makes two asset types known to the registry under fixed names, which must stay as they are for
 * files that name them.
 */
#include "core/remote/RegisterRemoteTypes.h"

#include "core/remote/BaseRemoteSettingsOptions.h"
#include "core/remote/ScriptedRemoteSettingsService.h"
#include "engine/asset/TypeRegistration.h"

namespace ZK {

void RegisterRemoteTypes(engine::TypeRegistry& types) {
  types.RegisterAsset<RemoteSettings::BaseRemoteSettingsOptions>("BaseRemoteSettingsOptions");
  types.RegisterAsset<RemoteSettings::ScriptedRemoteSettingsService>("ScriptedRemoteSettingsService");
}

}  // namespace ZK
