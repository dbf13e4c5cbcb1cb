#pragma once

#include "engine/asset/Asset.h"

namespace ZK {

// A content asset identified by an id of kind TKey.
template <class TKey>
class BaseUniqueAsset : public engine::Asset {
 public:
  using Key = TKey;

  virtual TKey UniqueID() const = 0;
  virtual bool IsValid() const { return UniqueID().IsValid(); }

  template <class V>
  void Fields(V&) {}
};

}  // namespace ZK
