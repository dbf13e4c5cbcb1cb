#pragma once

#include "engine/asset/Asset.h"

namespace ZK {

// A collection listed in the core's CollectionsResource, built once when the
// core starts.
class BaseAssetCollection : public engine::Asset {
 public:
  virtual void Initialize() = 0;
  // Editor persistence; nothing in the game.
  virtual void SaveAsset() {}

  template <class V>
  void Fields(V&) {}
};

}  // namespace ZK
