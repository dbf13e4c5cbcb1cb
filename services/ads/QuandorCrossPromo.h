#pragma once

#include <memory>

#include "core/events/EventAction.h"
#include "engine/object/Component.h"

namespace flipride {

// Shows the publisher's cross-promotion interstitial when it starts and
// raises whenDone once it has closed.
class QuandorCrossPromo : public engine::Component {
 public:
  ZK::EventAction whenDone;

  template <class V>
  void Fields(V&) {}

  void Start() override;

 private:
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace flipride
