#pragma once

#include <vector>

#include "core/lifecycle/CoreInitializedEventListener.h"
#include "engine/object/Ref.h"

namespace ZK {

// A core listener that acts on a configured list of assets once the core has
// initialised.
template <class T>
class AssetReferences : public CoreInitialization::CoreInitializedEventListener {
 public:
  std::vector<engine::Ref<T>> objects;

  template <class V>
  void Fields(V& v) {
    CoreInitialization::CoreInitializedEventListener::Fields(v);
    v("objects", objects);
  }
};

}  // namespace ZK
