#include "screens/RegisterScreensTypes.h"

#include "engine/asset/TypeRegistration.h"
#include "screens/transition/TransitionScreen.h"

namespace flipride {

void RegisterScreensTypes(engine::TypeRegistry& types) {
  types.RegisterComponent<TransitionScreen>("TransitionScreen");
}

}  // namespace flipride
