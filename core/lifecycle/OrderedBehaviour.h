#pragma once

#include "engine/object/Component.h"

namespace flipride {

// Base of the scene managers that start only when their scene's script
// initializer calls Initialize(), in the initializer's order, once the core
// is initialised. They do their start-up work there rather than on creation.
class OrderedBehaviour : public engine::Component {
 public:
  virtual void Initialize() = 0;

  template <class V>
  void Fields(V&) {}
};

}  // namespace flipride
