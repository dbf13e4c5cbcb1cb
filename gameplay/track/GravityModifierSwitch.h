#pragma once

#include "engine/asset/Fields.h"
#include "engine/object/Ref.h"
#include "engine/object/Signal.h"
#include "gameplay/track/FeedbackTrigger.h"

namespace engine {
class GameObject;
}

namespace flipride {

class GravityModifier;
class GravityModifierSwitchVisuals;
class RunState;

// A switch of gravity fields: touching it moves every field of its targets
// on to its next state. Its look follows `controllerModifier`: an on/off
// look for a field that can be off, a directional one otherwise.
class GravityModifierSwitch : public FeedbackTrigger {
 public:
  engine::Ref<GravityModifier> controllerModifier;
  engine::Ref<RunState> runState;
  engine::Ref<engine::GameObject> onOffTemplate;
  engine::Ref<engine::GameObject> directionalTemplate;

  template <class V>
  void Fields(V& v) {
    FeedbackTrigger::Fields(v);
    v("controllerModifier", controllerModifier);
    v("runState", runState);
    v("onOffTemplate", onOffTemplate);
    v("directionalTemplate", directionalTemplate);
  }

  void RemapReferences(const engine::CloneContext& context) override;
  void Awake() override;
  void OnDestroy() override;

  GravityModifierSwitchVisuals* Visuals() const { return visuals.Get(); }

 protected:
  void HandleInteraction(engine::Collider2D& other) override;

 private:
  void OnChangedState(bool isActive, bool reset);

  engine::Ref<GravityModifierSwitchVisuals> visuals;
  engine::Ref<GravityModifier> subscribedTo_;
  int connection_ = 0;
};

}  // namespace flipride
