/*
 * Registers the screen components with the engine's type registry, each under its class name. The
 * registry is passed in and nothing is kept here, so the caller decides when the types are added
 * and to which registry.
 */
#include "screens/RegisterScreensTypes.h"

#include "engine/asset/TypeRegistration.h"
#include "gameplay/modes/EndlessModeSettings.h"
#include "gameplay/run/RunState.h"
#include "screens/hud/HUD.h"
#include "screens/hud/JumpScoreText.h"
#include "screens/localization/SetText3DLocalized.h"
#include "screens/revive/RevivePopup.h"
#include "screens/transition/TransitionScreen.h"

namespace flipride {

void RegisterScreensTypes(engine::TypeRegistry& types) {
  types.RegisterComponent<TransitionScreen>("TransitionScreen");
  types.RegisterComponent<HUD>("HUD");
  types.RegisterComponent<JumpScoreText>("JumpScoreText");
  types.RegisterComponent<RevivePopup>("RevivePopup");
  types.RegisterComponent<SetText3DLocalized>("SetText3DLocalized");
}

}  // namespace flipride
