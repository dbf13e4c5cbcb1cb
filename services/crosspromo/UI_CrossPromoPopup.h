#pragma once

#include "core/events/EventAction.h"
#include "engine/asset/Fields.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "services/crosspromo/CrossPromoData.h"
#include "services/menu/UI_PromoOverlay.h"

namespace flipride {

// The cross-promotion popup: accept answers AGREE, close answers DISAGREE,
// or DISAGREE_DONT_ASK while the toggle is on (it starts off). It answers
// once, then closes and removes itself. Under autoplay it declines.
class UI_CrossPromoPopup : public UI_PromoOverlay {
 public:
  engine::Ref<engine::Button> acceptButton;
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::Toggle> dontAskAgainToggle;
  engine::Ref<engine::FeedbackPlayer> hoverFeedback;
  ZK::EventActionOf<CrossPromoResponse> OnResponseEvent;

  template <class V>
  void Fields(V& v) {
    UI_PromoOverlay::Fields(v);
    v("acceptButton", acceptButton);
    v("closeButton", closeButton);
    v("dontAskAgainToggle", dontAskAgainToggle);
    v("hoverFeedback", hoverFeedback);
  }

  UI_CrossPromoPopup() = default;
  UI_CrossPromoPopup(const UI_CrossPromoPopup& other);
  void RemapReferences(const engine::CloneContext& context) override;

  void OnEnable() override;
  void OnDisable() override;

  void SetUpCrossPromo(const ICrossPromoDataRO* data) { crossPromoData = data; }
  void HandleResponse(CrossPromoResponse response);
  bool hasResponded() const { return hasResponded_; }

 protected:
  void OpenFinished() override;
  void CloseFinished() override;
  void AutoplayAnswer() override { HandleResponse(CrossPromoResponse::DISAGREE); }
  // Back is the close button.
  void Back() override { OnClose(); }

 private:
  void OnClose();

  const ICrossPromoDataRO* crossPromoData = nullptr;
  bool hasResponded_ = false;
  int acceptConnection_ = -1;
  int closeConnection_ = -1;
};

}  // namespace flipride
