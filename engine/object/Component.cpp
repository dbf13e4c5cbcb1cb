/*
 * Connects a component to its owning game object, the enable and disable steps, the routine
 * scheduler and cloning. Name, tag and transform are answered by the game object when there is
 * one, with fallbacks for a detached component. Cloning looks up a function by the object's
 * runtime type, and the clone context maps originals to copies.
 */
#include "engine/object/Component.h"

#include <typeindex>
#include <unordered_map>

#include "engine/loop/EngineContext.h"
#include "engine/object/GameObject.h"
#include "engine/object/Lifecycle.h"

namespace engine {

namespace {
// Built on first use, so registration from static initialisers in other files works in any order.
std::unordered_map<std::type_index, ComponentCloneFn>& Cloners() {
  static std::unordered_map<std::type_index, ComponentCloneFn> cloners;
  return cloners;
}
const std::string& EmptyString() {
  static const std::string empty;
  return empty;
}
}  // namespace

Component::Component() = default;

// gameObject_ is not taken from other, so copying does not attach the copy to the same object.
Component::Component(const Component& other) : Object(other), copyFn_(other.copyFn_), enabled_(other.enabled_) {}

Component::~Component() = default;

const std::string& Component::name() const { return gameObject_ ? gameObject_->name() : Object::name(); }

void Component::SetName(std::string name) {
  if (gameObject_) {
    gameObject_->SetName(std::move(name));
  } else {
    Object::SetName(std::move(name));
  }
}

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

void Component::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  // The flag is already stored; only the enable or disable step is skipped for a component that is
  // detached, destroyed, not yet awoken or inactive.
  if (!gameObject_ || destroyed_ || !awoken_ || !gameObject_->activeInHierarchy()) return;
  if (value) {
    EngineContextAccess::Enable(this);
  } else {
    EngineContextAccess::Disable(this);
  }
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyed_ && gameObject_ && gameObject_->activeInHierarchy();
}

const std::string& Component::tag() const { return gameObject_ ? gameObject_->tag() : EmptyString(); }

bool Component::CompareTag(std::string_view tag) const { return gameObject_ && gameObject_->CompareTag(tag); }

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!routine.valid()) return {};
  if (!EngineContextAccess::CanRunRoutines(this)) {
    detail::LogError("A routine cannot be started on an inactive or destroyed object", this);
    return {};
  }
  return detail::Ctx().routines.Start(this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
  // A handle whose record is gone or finished is ignored without an error.
  auto record = handle.record().lock();
  if (!record || record->finished) return;
  if (record->owner != this) {
    detail::LogError("StopRoutine: the routine was started by another component", this);
    return;
  }
  detail::Ctx().routines.Stop(record);
}

void Component::StopAllRoutines() {
  if (routineCount_ > 0) detail::Ctx().routines.StopOwnedBy(this);
}

std::unique_ptr<Component> Component::Clone() const {
  auto& cloners = Cloners();
  // typeid on *this gives the most derived type, so a cloner registered for a base class is not
  // picked for a subclass.
  auto it = cloners.find(std::type_index(typeid(*this)));
  if (it != cloners.end() && it->second) return it->second(*this);
  if (copyFn_) return copyFn_(*this);
  return nullptr;
}

void Component::RegisterCloner(const std::type_info& type, ComponentCloneFn fn) {
  Cloners()[std::type_index(type)] = fn;
}

Object* CloneContext::Map(Object* original) const {
  auto it = pairs_.find(original);
  // An object with no recorded copy maps to itself, so a reference pointing outside the cloned set
  // is left as it is.
  return it != pairs_.end() ? it->second : original;
}

void CloneContext::Add(const Object* original, Object* copy) { pairs_[original] = copy; }

}  // namespace engine
