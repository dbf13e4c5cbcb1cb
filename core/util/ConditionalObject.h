#pragma once

#include "engine/object/Component.h"

namespace ZK {

// Marks a scene object as belonging to one kind of build only (debug when
// NDEBUG is not defined). A build step may strip objects for which
// ShouldExistInBuild() is false.
class ConditionalObject : public engine::Component {
 public:
  virtual bool ShouldExistInBuild() const = 0;

  static constexpr bool IsDebugBuild() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
  }
};

}  // namespace ZK
