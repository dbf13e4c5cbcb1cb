/*
 * Waits until a menu exists and no popup or transition is open, then asks the controller for a due
 * promotion and puts its popup under the menu's popup parent. The popup handles the answer itself;
 * nothing here waits for it.
 */
#include "services/crosspromo/CrossPromoUIOpener.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/PopupStack.h"
#include "gameplay/run/ports/Port.h"
#include "services/crosspromo/CrossPromoController.h"
#include "services/crosspromo/UI_CrossPromoPopup.h"
#include "services/menu/PromoMenuPorts.h"

namespace flipride {

void CrossPromoUIOpener::Start() { StartRoutine(OpenWhenMenuIsReady()); }

engine::Routine CrossPromoUIOpener::OpenWhenMenuIsReady() {
  co_await engine::WaitUntil{
      [] { return Port<IPromoMenu>::Current() != nullptr && !engine::PopupStack::IsPopupOrTransitionOpen(); }};
  OpenCrossPromo();
}

void CrossPromoUIOpener::OpenCrossPromo() {
  IPromoMenu* menu = Port<IPromoMenu>::Current();
  CrossPromoController* controller = CrossPromoController::instance();
  // Checked again because OpenCrossPromo can also be called directly, without the wait.
  if (!menu || !controller) return;
  if (menu->IsTransitionTargetWorldLocked() || menu->IsTutorialActive()) return;
  crossPromoData_ = controller->GetCrossPromoToShow();
  if (!crossPromoData_ || !crossPromoData_->PopupTemplate()) return;
  engine::GameObject* popup = engine::Instantiate(*crossPromoData_->PopupTemplate(), menu->popupTransform());
  if (auto* ui = popup ? popup->GetComponent<UI_CrossPromoPopup>() : nullptr) {
    // The data must be set before opening: without it the popup would close with the answer
    // unrecorded.
    ui->SetUpCrossPromo(crossPromoData_);
    ui->TryOpen();
  }
  crossPromoData_ = nullptr;
}

}  // namespace flipride
