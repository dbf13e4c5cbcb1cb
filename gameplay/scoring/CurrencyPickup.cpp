/*
 * Books a collected currency pickup with its controller and hides it, and sends it back to its
 * pool when it is released.
 */
#include "gameplay/scoring/CurrencyPickup.h"

#include "engine/object/GameObject.h"
#include "gameplay/scoring/CurrencyPool.h"
#include "gameplay/scoring/PickupController.h"

namespace flipride {

void CurrencyPickup::HandleGain() {
  if (PickupController* controller = pickupController.Get()) controller->ProcessRoadPickup(currencyType, gainOnPickup);
  // Must come before hiding: PlayPickupAnimation skips a feedback whose object is inactive.
  PlayPickupAnimation();
  gameObject()->SetActive(false);
}

void CurrencyPickup::ReturnToPool() {
  // A scene being torn down takes its gems with it.
  if (gameObject()->IsDestroyPending()) return;
  if (CurrencyPool* owner = pool.Get()) {
    owner->Deactivate(this, true);
  } else {
    gameObject()->SetActive(false);
  }
}

}  // namespace flipride
