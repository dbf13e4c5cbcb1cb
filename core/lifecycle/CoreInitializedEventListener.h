#pragma once

#include "engine/asset/Asset.h"

namespace ZK {
class Core;
}

namespace ZK::CoreInitialization {

// A configured step of the core's start, run once per start after the save
// is loaded, in the order of the core's list.
class CoreInitializedEventListener : public engine::Asset {
 public:
  virtual void OnInitialize(Core& core) = 0;

  template <class V>
  void Fields(V&) {}
};

}  // namespace ZK::CoreInitialization
