#pragma once

#include "core/values/CurrencyType.h"
#include "engine/object/Ref.h"
#include "gameplay/scoring/BasePickup.h"
#include "gameplay/track/IPooledPickup.h"

namespace flipride {

class CurrencyPool;

// A pickup that grants currency to the run: soft (gems), hard, or bonus
// letters. Pooled gems know their pool and go back to it when their chunk
// goes; a pickup made outside a pool is only hidden then.
class CurrencyPickup : public BasePickup, public IPooledPickup {
 public:
  CurrencyType currencyType = CurrencyType::Soft;
  // The pool that made it; set by the pool, never configured.
  engine::Ref<CurrencyPool> pool;

  template <class V>
  void Fields(V& v) {
    BasePickup::Fields(v);
    v("currencyType", currencyType);
    v("pool", pool, engine::FieldFlags::NoConfig | engine::FieldFlags::NoCopy);
  }

  void ReturnToPool() override;

 protected:
  void HandleGain() override;
};

}  // namespace flipride
