#include "core/RegisterCoreTypes.h"

#include "core/collections/CollectionsResource.h"
#include "core/collections/SingletonAssetCollection.h"
#include "core/lifecycle/Core.h"
#include "core/lifecycle/CoreBehaviour.h"
#include "core/save/AssetSaveDataHandlers.h"
#include "core/save/CoreSaveUpgrade_4_0_0.h"
#include "core/util/UtilTypes.h"
#include "core/values/ValueTypes.h"
#include "engine/asset/TypeRegistration.h"

namespace ZK {

void RegisterCoreTypes(engine::TypeRegistry& types) {
  types.RegisterAsset<Core>("Core");
  types.RegisterAsset<CollectionsResource>("CollectionsResource");
  types.RegisterAsset<SingletonAssetCollection>("SingletonAssetCollection");
  types.RegisterAsset<SaveSystem::AssetSaveDataHandlers>("AssetSaveDataHandlers");
  types.RegisterAsset<SaveSystem::CoreSaveUpgrade_4_0_0>("CoreSaveUpgrade_4_0_0");
  types.RegisterComponent<CoreBehaviour>("CoreBehaviour");
  RegisterValueTypes(types);
  RegisterUtilTypes(types);
}

}  // namespace ZK
