#pragma once

#include <vector>

#include "engine/asset/Fields.h"
#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "engine/object/Signal.h"
#include "gameplay/track/DynamicChunkElement.h"
#include "gameplay/track/GravityModifierState.h"

namespace flipride {

class GravityModifiable;
class GravityModifierVisuals;

// A gravity field: a trigger area whose bodies fall along its state's
// direction instead of down. Each touch of one of its switches moves it on
// to the next state of `states`; a field whose first state is Off is
// dormant until switched on.
class GravityModifier : public DynamicChunkElement {
 public:
  // (isActive, reset): after every state change and every reset.
  engine::Signal<bool, bool> onChangedState;
  engine::Ref<GravityModifierVisuals> visuals;
  std::vector<GravityModifierState> states{GravityModifierState::Off, GravityModifierState::Off};

  template <class V>
  void Fields(V& v) {
    DynamicChunkElement::Fields(v);
    v("visuals", visuals);
    v("states", states);
    if constexpr (requires { v.context().Error(v.path(), ""); }) {
      if (states.empty()) v.context().Error(v.path() + ".states", "a gravity field needs at least one state");
    }
  }

  void RemapReferences(const engine::CloneContext& context) override;
  void Start() override { ResetState(); }
  void OnDisable() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;

  bool AnimateByTrigger() const override { return true; }
  bool UsesAnimation() const override { return true; }
  // Back to the first state; every body inside loses all its gravities and
  // is forgotten, so it is affected again only once it enters anew. The
  // pose is kept.
  void ResetState() override;
  void HandleFeedbackTrigger(FeedbackTrigger& trigger) override;

  // Moves on to the next state, handing the bodies inside the new gravity.
  void ChangeGravityDirection();

  int Counter() const { return counter; }
  void SetCounter(int n);
  GravityModifierState CurrentState() const;
  // The state at `index` of the cycle, wrapping round.
  GravityModifierState StateAt(int index) const;
  bool GravityEnabled() const { return gravityEnabled; }
  engine::Vector2 CurrentModifier() const { return currentModifier; }
  std::size_t ModifiableCount() const { return modifiables.size(); }

 private:
  struct Inside {
    engine::Ref<GravityModifiable> body;
    // Colliders of the body inside the field: a body leaves with its last.
    int colliders = 0;
  };

  Inside* Find(const GravityModifiable* body);
  void ForEachBody(void (GravityModifiable::*change)(engine::Vector2));

  int counter = 0;
  bool gravityEnabled = false;
  engine::Vector2 currentModifier{0.0f, 0.0f};
  std::vector<Inside> modifiables;
};

}  // namespace flipride
