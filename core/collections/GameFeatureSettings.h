#pragma once

#include "engine/asset/Asset.h"

namespace ZK {

// Feature switches of the game.
class GameFeatureSettings : public engine::Asset {
 public:
  // Gains of soft and hard currency fly in as particles.
  bool enableCurrencyParticles = false;

  template <class V>
  void Fields(V& v) {
    v("enableCurrencyParticles", enableCurrencyParticles);
  }

  bool EnableCurrencyParticles() const { return enableCurrencyParticles; }
};

}  // namespace ZK
