/*
 * Initializes whichever of the two pools are assigned before publishing itself as the instance, so
 * code that finds the instance meets pools already initialized.
 */
#include "gameplay/scoring/PoolController.h"

#include "engine/asset/TypeRegistry.h"
#include "gameplay/scoring/CurrencyPool.h"

namespace flipride {

void PoolController::Initialize() {
  if (CurrencyPool* single = softCurrencyPool.Get()) single->Initialize();
  if (CurrencyPool* twice = softDoubleCurrencyPool.Get()) twice->Initialize();
  SetInstance(this);
}

void PoolController::RemapReferences(const engine::CloneContext& context) {
  engine::TypeRegistry::Remap(*this, context);
}

}  // namespace flipride
