/*
 * Tracks the bodies inside a trigger area and gives them the gravity of the current state in a
 * cycle. Enter and exit contacts maintain the list of bodies, while a state change takes the old
 * gravity off them, moves the counter on and adds the new one. Bodies drop a gravity by its value,
 * so currentModifier must still hold what was added whenever a removal runs.
 */
#include "gameplay/track/GravityModifier.h"

#include <algorithm>

#include "engine/asset/TypeRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "gameplay/track/GravityModifiable.h"
#include "gameplay/track/GravityModifierVisuals.h"

namespace flipride {

void GravityModifier::RemapReferences(const engine::CloneContext& context) {
  engine::TypeRegistry::Remap(*this, context);
}

GravityModifierState GravityModifier::CurrentState() const { return StateAt(counter); }

GravityModifierState GravityModifier::StateAt(int index) const {
  if (states.empty()) return GravityModifierState::Off;
  const int n = static_cast<int>(states.size());
  // The second modulo brings a negative index into range: with n = 3, index -1 gives (-1 + 3) % 3
  // = 2, the last state.
  return states[static_cast<std::size_t>((index % n + n) % n)];
}

void GravityModifier::SetCounter(int n) {
  // An index past the end restarts the cycle, so callers can pass counter + 1: with two states, 2
  // becomes 0.
  counter = n >= 0 && n < static_cast<int>(states.size()) ? n : 0;
  const GravityModifierState state = CurrentState();
  gravityEnabled = state != GravityModifierState::Off;
  currentModifier = DirectionOf(state) * GRAVITY_MAGNITUDE;
}

GravityModifier::Inside* GravityModifier::Find(const GravityModifiable* body) {
  for (Inside& inside : modifiables) {
    if (inside.body.Get() == body) return &inside;
  }
  return nullptr;
}

void GravityModifier::ForEachBody(void (GravityModifiable::*change)(engine::Vector2)) {
  for (const Inside& inside : modifiables) {
    if (inside.body) (inside.body.Get()->*change)(currentModifier);
  }
}

void GravityModifier::OnTriggerEnter2D(engine::Collider2D& other) {
  auto* body = other.GetComponentInParent<GravityModifiable>();
  if (body == nullptr) return;
  // A body with several colliders gets the gravity once; its further colliders only raise the
  // count.
  if (Inside* inside = Find(body)) {
    ++inside->colliders;
    return;
  }
  modifiables.push_back({engine::Ref<GravityModifiable>(body), 1});
  if (gravityEnabled) body->AddGravityOverride(currentModifier);
}

void GravityModifier::OnTriggerExit2D(engine::Collider2D& other) {
  auto* body = other.GetComponentInParent<GravityModifiable>();
  Inside* inside = body ? Find(body) : nullptr;
  // An exit of a body that is not listed, as after ResetState has cleared the list, changes
  // nothing.
  if (inside == nullptr || --inside->colliders > 0) return;
  // Erasing makes `inside` unusable, so the comparison and the removal below go by `body`.
  std::erase_if(modifiables, [body](const Inside& i) { return i.body.Get() == body; });
  if (gravityEnabled) body->RemoveGravityOverride(currentModifier);
}

// A field that goes away (its chunk destroyed behind the bike) gets no exit
// contacts, so it lets go of its bodies itself.
void GravityModifier::OnDisable() {
  if (gravityEnabled) ForEachBody(&GravityModifiable::RemoveGravityOverride);
  modifiables.clear();
}

void GravityModifier::HandleFeedbackTrigger(FeedbackTrigger& /*trigger*/) { ChangeGravityDirection(); }

void GravityModifier::ChangeGravityDirection() {
  const bool wasOn = gravityEnabled;
  // Must run before SetCounter, which overwrites currentModifier; the bodies would otherwise keep
  // the old gravity.
  if (wasOn) ForEachBody(&GravityModifiable::RemoveGravityOverride);
  SetCounter(counter + 1);
  if (gravityEnabled) {
    ForEachBody(&GravityModifiable::AddGravityOverride);
    if (GravityModifierVisuals* look = visuals.Get()) {
      if (wasOn) {
        look->StartDirectionChange(CurrentState());
      } else {
        look->SetActiveState(true);
      }
    }
  } else if (GravityModifierVisuals* look = visuals.Get()) {
    look->SetActiveState(false);
  }
  onChangedState.Raise(gravityEnabled, false);
}

void GravityModifier::ResetState() {
  SetCounter(0);
  // The next state goes along so that a field starting Off can already show the arrows it will
  // have once switched on.
  if (GravityModifierVisuals* look = visuals.Get()) look->SetPlaneState(CurrentState(), StateAt(counter + 1));
  for (const Inside& inside : modifiables) {
    if (inside.body) inside.body->ResetState();
  }
  modifiables.clear();
  onChangedState.Raise(StateAt(0) != GravityModifierState::Off, true);
}

}  // namespace flipride
