#pragma once

#include "core/events/ValueEvents.h"
#include "engine/object/Component.h"

namespace ZK {

// Routes a bool to one of two scene events: `onTrue` for true, `onFalse`
// otherwise (a star shown lit or dark, for instance).
class BooleanEventHandler : public engine::Component {
 public:
  VoidEvent onTrue;
  VoidEvent onFalse;

  void Handle(bool value);
  void OnTrue() { onTrue.Raise(); }
  void OnFalse() { onFalse.Raise(); }

  template <class V>
  void Fields(V&) {}
};

}  // namespace ZK
