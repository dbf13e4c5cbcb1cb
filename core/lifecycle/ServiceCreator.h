#pragma once

#include <memory>

#include "core/lifecycle/IMarmoService.h"
#include "engine/asset/Asset.h"

namespace ZK {

// A configured entry of the core's service list. A service asset is its own
// creator and hands out itself (not owned by the result); other creators
// build plain service objects that the core's locator then owns.
class ServiceCreator : public engine::Asset {
 public:
  virtual std::shared_ptr<IMarmoService> CreateService() = 0;

  template <class V>
  void Fields(V&) {}
};

}  // namespace ZK
