#pragma once

#include <vector>

#include "core/collections/BaseAssetCollection.h"
#include "engine/asset/Asset.h"
#include "engine/object/Ref.h"

namespace ZK {

// The collections the core builds when it starts, in initialisation order.
class CollectionsResource : public engine::Asset {
 public:
  std::vector<engine::Ref<BaseAssetCollection>> collections;

  template <class V>
  void Fields(V& v) {
    v("collections", collections);
  }

  // Initialize() on every collection in order; an empty slot is skipped with
  // an error line.
  void Initialize();
};

}  // namespace ZK
