#pragma once

#include "engine/asset/Fields.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localize.h"
#include "services/announcements/AnnouncementData.h"
#include "services/menu/UI_PromoOverlay.h"

namespace flipride {

// The announcement popup: a picture, a header, a body and one action
// button; the close button shows only when the announcement can be closed.
// The action button completes the announcement, the close button ignores
// it; either closes the popup, which then removes itself. Under autoplay it
// presses the action button.
class UI_Announcement : public UI_PromoOverlay {
 public:
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::Button> interactButton;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Localize> headerText;
  engine::Ref<engine::Localize> bodyText;
  engine::Ref<engine::Localize> interactText;
  engine::Ref<engine::Image> rayImage;

  template <class V>
  void Fields(V& v) {
    UI_PromoOverlay::Fields(v);
    v("closeButton", closeButton);
    v("interactButton", interactButton);
    v("icon", icon);
    v("headerText", headerText);
    v("bodyText", bodyText);
    v("interactText", interactText);
    v("rayImage", rayImage);
  }

  UI_Announcement() = default;
  UI_Announcement(const UI_Announcement& other);
  void RemapReferences(const engine::CloneContext& context) override;

  void OnEnable() override;
  void OnDisable() override;

  void SetUpUI(const IAnnouncementDataRO& data);
  void Interact() { Complete(false); }
  void Close() { Complete(true); }
  const IAnnouncementDataRO* cachedData() const { return cachedData_; }

 protected:
  void CloseFinished() override;
  void AutoplayAnswer() override { Interact(); }
  void Back() override;

 private:
  void Complete(bool ignored);

  const IAnnouncementDataRO* cachedData_ = nullptr;
  int interactConnection_ = -1;
  int closeConnection_ = -1;
};

}  // namespace flipride
