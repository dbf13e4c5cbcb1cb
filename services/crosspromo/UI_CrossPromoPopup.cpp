/*
 * Turns the buttons, Back and autoplay into a single response, has the controller record it, tells
 * the listeners and closes. The buttons are connected only while the popup is enabled. The
 * promotion data is borrowed, and the pointer is dropped when closing ends, just before the object
 * is destroyed.
 */
#include "services/crosspromo/UI_CrossPromoPopup.h"

#include "engine/feedback/FeedbackPlayer.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "services/crosspromo/CrossPromoController.h"

namespace flipride {

// The data, the answered flag and the connection ids keep their defaults, so a popup cloned from a
// template starts unanswered and unconnected.
UI_CrossPromoPopup::UI_CrossPromoPopup(const UI_CrossPromoPopup& other)
    : UI_PromoOverlay(other),
      acceptButton(other.acceptButton),
      closeButton(other.closeButton),
      dontAskAgainToggle(other.dontAskAgainToggle),
      hoverFeedback(other.hoverFeedback) {}

// The copied references still name the source's widgets; remapping turns them to the clone's own.
void UI_CrossPromoPopup::RemapReferences(const engine::CloneContext& context) {
  acceptButton = context.Remap(acceptButton);
  closeButton = context.Remap(closeButton);
  dontAskAgainToggle = context.Remap(dontAskAgainToggle);
  hoverFeedback = context.Remap(hoverFeedback);
}

void UI_CrossPromoPopup::OnEnable() {
  if (engine::Button* accept = acceptButton.Get()) {
    acceptConnection_ = accept->onClick.Connect([this] { HandleResponse(CrossPromoResponse::AGREE); });
  }
  if (engine::Button* close = closeButton.Get()) closeConnection_ = close->onClick.Connect([this] { OnClose(); });
  if (engine::Toggle* toggle = dontAskAgainToggle.Get()) toggle->SetIsOn(false);
}

void UI_CrossPromoPopup::OnDisable() {
  // An id from 0 up marks a live connection; the reset to -1 below keeps a second disable from
  // disconnecting again.
  if (engine::Button* accept = acceptButton.Get(); accept && acceptConnection_ >= 0) {
    accept->onClick.Disconnect(acceptConnection_);
  }
  if (engine::Button* close = closeButton.Get(); close && closeConnection_ >= 0) {
    close->onClick.Disconnect(closeConnection_);
  }
  acceptConnection_ = closeConnection_ = -1;
}

void UI_CrossPromoPopup::OnClose() {
  const engine::Toggle* toggle = dontAskAgainToggle.Get();
  HandleResponse(toggle && toggle->isOn() ? CrossPromoResponse::DISAGREE_DONT_ASK : CrossPromoResponse::DISAGREE);
}

void UI_CrossPromoPopup::HandleResponse(CrossPromoResponse response) {
  if (hasResponded_) return;
  // Set before anything else runs, so a second click, Back during closing or a listener that
  // answers again is ignored.
  hasResponded_ = true;
  CrossPromoController* controller = CrossPromoController::instance();
  if (controller && crossPromoData) controller->HandleCrossPromoResponse(*crossPromoData, response);
  // Raised after the controller has been told, so listeners can already query the new answer.
  OnResponseEvent.Raise(response);
  TryClose();
}

void UI_CrossPromoPopup::OpenFinished() {
  if (engine::FeedbackPlayer* feedback = hoverFeedback.Get()) feedback->PlayFeedbacks();
}

void UI_CrossPromoPopup::CloseFinished() {
  crossPromoData = nullptr;
  engine::Object::Destroy(gameObject());
}

}  // namespace flipride
