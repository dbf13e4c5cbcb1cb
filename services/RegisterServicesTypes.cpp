#include "services/RegisterServicesTypes.h"

#include "engine/asset/TypeRegistration.h"
#include "gameplay/run/RunState.h"
#include "services/analytics/TrovikRunPlacement.h"

namespace flipride {

void RegisterServicesTypes(engine::TypeRegistry& types) {
  types.RegisterAsset<TrovikRunPlacement>("TrovikRunPlacement");
}

}  // namespace flipride
