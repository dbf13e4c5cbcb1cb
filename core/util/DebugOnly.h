#pragma once

#include "core/util/ConditionalObject.h"

namespace ZK {

class DebugOnly : public ConditionalObject {
 public:
  bool ShouldExistInBuild() const override { return IsDebugBuild(); }
  // Writes "[DebugOnly] object '<name>' is present and enabled in this build."
  void Awake() override;

  template <class V>
  void Fields(V&) {}
};

}  // namespace ZK
