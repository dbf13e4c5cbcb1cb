/*
 * Fills a caller's type registry with the core library's classes, pairing each C++ type with a
 * string name. Assets and components go through separate calls, and the function keeps no state of
 * its own: all it does is write to the registry it is given.
 */
#include "core/RegisterCoreTypes.h"

#include "core/collections/CollectionsResource.h"
#include "core/collections/SingletonAssetCollection.h"
#include "core/events/BooleanEventHandler.h"
#include "core/events/PostionEventHandler.h"
#include "core/lifecycle/Core.h"
#include "core/lifecycle/CoreBehaviour.h"
#include "core/remote/BaseRemoteSettingsOptions.h"
#include "core/remote/ScriptedRemoteSettingsService.h"
#include "core/save/AssetSaveDataHandlers.h"
#include "core/save/CoreSaveUpgrade_4_0_0.h"
#include "core/util/AnimatedTextureOffset.h"
#include "core/util/ColorAnimation.h"
#include "core/util/DebugOnly.h"
#include "core/util/MeshAddressables.h"
#include "core/util/ReleaseOnly.h"
#include "core/values/BuildInfoRuntime.h"
#include "engine/asset/TypeRegistration.h"

namespace ZK {

// The strings are a contract with data files: a class can be renamed in C++, but its string must
// stay or existing files no longer match. A new type needs its header above and a line here.
void RegisterCoreTypes(engine::TypeRegistry& types) {
  types.RegisterAsset<BuildInfoRuntime>("BuildInfoRuntime");
  types.RegisterComponent<DebugOnly>("DebugOnly");
  types.RegisterComponent<ReleaseOnly>("ReleaseOnly");
  types.RegisterComponent<MeshAddressables>("MeshAddressables");
  types.RegisterComponent<SkinnedMeshAddressables>("SkinnedMeshAddressables");
  types.RegisterComponent<AnimatedTextureOffset>("AnimatedTextureOffset");
  types.RegisterComponent<ColorAnimation>("ColorAnimation");
  types.RegisterComponent<BooleanEventHandler>("BooleanEventHandler");
  types.RegisterComponent<PostionEventHandler>("PostionEventHandler");

  types.RegisterAsset<Core>("Core");
  types.RegisterAsset<CollectionsResource>("CollectionsResource");
  types.RegisterAsset<SingletonAssetCollection>("SingletonAssetCollection");
  // Names leave out the namespace, so SaveSystem::AssetSaveDataHandlers is plain
  // AssetSaveDataHandlers, and types from different namespaces must still have distinct short
  // names.
  types.RegisterAsset<SaveSystem::AssetSaveDataHandlers>("AssetSaveDataHandlers");
  types.RegisterAsset<SaveSystem::CoreSaveUpgrade_4_0_0>("CoreSaveUpgrade_4_0_0");
  types.RegisterComponent<CoreBehaviour>("CoreBehaviour");

  types.RegisterAsset<RemoteSettings::BaseRemoteSettingsOptions>("BaseRemoteSettingsOptions");
  types.RegisterAsset<RemoteSettings::ScriptedRemoteSettingsService>("ScriptedRemoteSettingsService");
}

}  // namespace ZK
