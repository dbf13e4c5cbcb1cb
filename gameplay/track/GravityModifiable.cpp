/*
 * Keeps a list of distinct gravities beside a list of counts with matching indexes, and turns
 * their average into a force on each physics step. Adding and removing call Recompute only when
 * the set of distinct gravities changes, so the step just reads the cached average and flag.
 */
#include "gameplay/track/GravityModifiable.h"

#include <algorithm>

#include "engine/asset/TypeRegistry.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace flipride {

void GravityModifiable::RemapReferences(const engine::CloneContext& context) {
  engine::TypeRegistry::Remap(*this, context);
}

void GravityModifiable::OnPhysicsStep() {
  if (!isBeingModified) return;
  const engine::Vector2 difference = currentGravityModifier - engine::Physics2D::gravity();
  for (const engine::Ref<engine::Rigidbody2D>& body : affectedRigidbodies) {
    if (!body) continue;
    // With a world gravity of (0, -10) and an average of (13, 0), the force is (13, 10) times mass
    // and scale: it cancels the fall and leaves the sideways pull.
    body->AddForce(difference * (body->mass() * body->gravityScale()));
  }
}

void GravityModifiable::AddGravityOverride(engine::Vector2 gravity) {
  const auto held = std::find(activeGravityModifiers.begin(), activeGravityModifiers.end(), gravity);
  if (held != activeGravityModifiers.end()) {
    ++overrideCounts[static_cast<std::size_t>(held - activeGravityModifiers.begin())];
    return;
  }
  activeGravityModifiers.push_back(gravity);
  overrideCounts.push_back(1);
  Recompute();
}

void GravityModifiable::RemoveGravityOverride(engine::Vector2 gravity) {
  const auto held = std::find(activeGravityModifiers.begin(), activeGravityModifiers.end(), gravity);
  if (held == activeGravityModifiers.end()) return;
  const auto index = static_cast<std::size_t>(held - activeGravityModifiers.begin());
  // After two adds the first removal only lowers the count from 2 to 1, and the average stays as
  // it is.
  if (--overrideCounts[index] > 0) return;
  activeGravityModifiers.erase(held);
  overrideCounts.erase(overrideCounts.begin() + static_cast<std::ptrdiff_t>(index));
  Recompute();
}

void GravityModifiable::ResetState() {
  activeGravityModifiers.clear();
  overrideCounts.clear();
  Recompute();
}

void GravityModifiable::Recompute() {
  isBeingModified = !activeGravityModifiers.empty();
  engine::Vector2 sum{0.0f, 0.0f};
  for (engine::Vector2 g : activeGravityModifiers) sum = sum + g;
  // Left and Up together, (-13, 0) and (0, 13), average to (-6.5, 6.5). The empty case is kept
  // apart because it would divide by zero.
  currentGravityModifier =
      isBeingModified ? sum * (1.0f / static_cast<float>(activeGravityModifiers.size())) : engine::Vector2{0.0f, 0.0f};
}

}  // namespace flipride
