#pragma once

#include "engine/object/Component.h"

namespace flipride {

// Receiver of gravity fields on a body. Fields come with the track elements;
// until one acts on it, it leaves the body's gravity alone.
class GravityModifiable : public engine::Component {
 public:
  virtual void OnPhysicsStep() {}
  // Inside a gravity field.
  bool IsBeingModified() const { return beingModified_; }

  template <class V>
  void Fields(V&) {}

 protected:
  bool beingModified_ = false;
};

}  // namespace flipride
