/*
 * Keeps currency pickups ready for reuse by adding visibility, parking and a link back to the pool
 * to the template pool's own bookkeeping. Instances made here carry that link, through which
 * CurrencyPickup::ReturnToPool reaches Deactivate.
 */
#include "gameplay/scoring/CurrencyPool.h"

#include "engine/asset/TypeRegistry.h"
#include "engine/object/GameObject.h"

namespace flipride {

void CurrencyPool::Initialize() {
  TemplatePool<CurrencyPickup>::Initialize();
  // Gems in use count as well: with 50 wanted, 10 active and 15 waiting, 25 are made.
  while (ActiveCount() + InactiveCount() < preSpawnAmount) {
    CurrencyPickup* item = InstantiateTemplate();
    // Without an instance the counts would not grow and the loop would never end.
    if (item == nullptr) return;
    item->gameObject()->SetActive(false);
    Park(*item);
    inactive.emplace_back(item);
  }
}

CurrencyPickup* CurrencyPool::InstantiateTemplate() {
  // Kept in the pool's scene: without a spawn node the pool's own object
  // holds the instances.
  if (!spawnNode) spawnNode = transform();
  CurrencyPickup* item = TemplatePool<CurrencyPickup>::InstantiateTemplate();
  if (item != nullptr) item->pool = this;
  return item;
}

CurrencyPickup* CurrencyPool::Activate(bool forceNewInstance) {
  CurrencyPickup* item = TemplatePool<CurrencyPickup>::Activate(forceNewInstance);
  if (item != nullptr) item->gameObject()->SetActive(true);
  return item;
}

void CurrencyPool::Deactivate(CurrencyPickup* item, bool hide) {
  if (item == nullptr) return;
  TemplatePool<CurrencyPickup>::Deactivate(item, hide);
  // Stops a collect feedback still playing, so the gem's next use starts clean.
  item->ResetFromPool();
  Park(*item);
}

void CurrencyPool::Park(CurrencyPickup& item) {
  item.transform()->SetPosition(engine::Vector3(PARKED_X, PARKED_Y, 0.0f));
}

void CurrencyPool::RemapReferences(const engine::CloneContext& context) { engine::TypeRegistry::Remap(*this, context); }

}  // namespace flipride
