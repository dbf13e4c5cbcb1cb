#pragma once

#include "engine/asset/Fields.h"
#include "gameplay/boot/OrderedBehaviour.h"

namespace flipride {

// Unlocks the bonus ride whenever its scene is initialised: the scene that
// holds it is where the bonus becomes available.
class BonusRideModeUnlocker : public OrderedBehaviour {
 public:
  static constexpr const char* CATEGORY = "BonusMode";

  template <class V>
  void Fields(V& v) {
    OrderedBehaviour::Fields(v);
  }

  // The settings root's bonus state becomes unlocked.
  void Initialize() override;
};

}  // namespace flipride
