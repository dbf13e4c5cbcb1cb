#pragma once

#include "core/util/SingletonInstance.h"
#include "engine/asset/Fields.h"
#include "engine/object/Ref.h"
#include "gameplay/boot/OrderedBehaviour.h"

namespace flipride {

class CurrencyPool;

// The game scene's gem pools: single and double gems for the chunk
// processes. Instance is set only once both pools have pre-spawned.
class PoolController : public OrderedBehaviour, public ZK::SingletonInstance<PoolController> {
 public:
  engine::Ref<CurrencyPool> softCurrencyPool;
  engine::Ref<CurrencyPool> softDoubleCurrencyPool;

  template <class V>
  void Fields(V& v) {
    v("softCurrencyPool", softCurrencyPool);
    v("softDoubleCurrencyPool", softDoubleCurrencyPool);
  }

  void Initialize() override;
  void OnDestroy() override { ReleaseInstance(this); }
  void RemapReferences(const engine::CloneContext& context) override;

  CurrencyPool* SoftCurrencyPool() const { return softCurrencyPool.Get(); }
  CurrencyPool* SoftDoubleCurrencyPool() const { return softDoubleCurrencyPool.Get(); }
};

}  // namespace flipride
