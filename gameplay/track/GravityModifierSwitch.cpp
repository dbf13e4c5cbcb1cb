/*
 * Builds a switch's look from one of two templates in Awake and then keeps it in step with the
 * field it is tied to. The field's onChangedState signal drives the look, and a touch passes
 * through the base class before the player is told of it.
 */
#include "gameplay/track/GravityModifierSwitch.h"

#include <algorithm>

#include "engine/asset/TypeRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "gameplay/player/Player.h"
#include "gameplay/track/ElementColors.h"
#include "gameplay/track/GravityModifier.h"
#include "gameplay/track/GravityModifierSwitchVisuals.h"

namespace flipride {

void GravityModifierSwitch::RemapReferences(const engine::CloneContext& context) {
  engine::TypeRegistry::Remap(*this, context);
}

void GravityModifierSwitch::Awake() {
  GravityModifier* controller = controllerModifier.Get();
  // A switch without a controller takes the on/off look; a field cycling through Left and Right
  // has no Off and gets the directional one.
  const bool canBeOff = controller == nullptr ||
                        std::ranges::find(controller->states, GravityModifierState::Off) != controller->states.end();
  const engine::GameObject* look = canBeOff ? onOffTemplate.Get() : directionalTemplate.Get();
  if (look != nullptr) {
    engine::GameObject* made = engine::Instantiate(*look, transform());
    visuals = made->GetComponentInChildren<GravityModifierSwitchVisuals>(true);
    if (GravityModifierSwitchVisuals* v = visuals.Get()) v->SetVisuals(CurrentModeVisuals());
  }
  if (controller != nullptr) {
    // Kept apart from the public controllerModifier, so OnDestroy disconnects from the field that
    // connection_ belongs to.
    subscribedTo_ = controller;
    connection_ =
        controller->onChangedState.Connect([this](bool isActive, bool reset) { OnChangedState(isActive, reset); });
  }
}

void GravityModifierSwitch::OnDestroy() {
  // The connected lambda captures `this`, so the connection must not outlive the switch.
  if (GravityModifier* controller = subscribedTo_.Get()) controller->onChangedState.Disconnect(connection_);
  subscribedTo_ = nullptr;
}

void GravityModifierSwitch::HandleInteraction(engine::Collider2D& other) {
  FeedbackTrigger::HandleInteraction(other);
  if (Player* player = other.GetComponentInParent<Player>()) player->OnGravitySwitchTriggered();
}

void GravityModifierSwitch::OnChangedState(bool isActive, bool reset) {
  GravityModifierSwitchVisuals* look = visuals.Get();
  if (look == nullptr) return;
  if (reset) {
    look->SetState(isActive);
  } else {
    look->AnimateState(isActive);
  }
}

}  // namespace flipride
