#pragma once

#include <cstdint>

#include "core/collections/TemplatePool.h"
#include "engine/asset/Fields.h"
#include "gameplay/scoring/CurrencyPickup.h"

namespace flipride {

// A pool of ready gems of one template. It pre-spawns `preSpawnAmount`
// hidden gems when initialised; a gem handed out is shown, one given back
// is hidden and its feedback reset. Waiting gems are parked far off the
// road, at (PARKED_X, PARKED_Y, 0).
//
// The gems belong to the pool's scene (under the pool's own object, or its
// spawn node) and go with it, so every load of the game scene starts with
// exactly one pre-spawned set; gems that outlived their scene would pile up
// by a set at every return to the menu.
class CurrencyPool : public ZK::TemplatePool<CurrencyPickup> {
 public:
  static constexpr float PARKED_X = -9999.0f;
  static constexpr float PARKED_Y = -9999.0f;

  std::int32_t preSpawnAmount = 50;

  template <class V>
  void Fields(V& v) {
    TemplatePool<CurrencyPickup>::Fields(v);
    v("preSpawnAmount", preSpawnAmount, engine::FieldFlags::NonNegative);
  }

  CurrencyPool() = default;
  CurrencyPool(const CurrencyPool&) = default;

  // Tops the waiting gems up to `preSpawnAmount`, so initialising again
  // makes no second set.
  void Initialize() override;
  CurrencyPickup* Activate(bool forceNewInstance) override;
  void Deactivate(CurrencyPickup* item, bool hide) override;
  void RemapReferences(const engine::CloneContext& context) override;

 protected:
  CurrencyPickup* InstantiateTemplate() override;

 private:
  static void Park(CurrencyPickup& item);
};

}  // namespace flipride
