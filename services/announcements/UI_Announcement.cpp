/*
 * Fills the popup from one announcement and turns its buttons into a completion. SetUpUI keeps a
 * pointer to the data, both buttons and the back action end in Complete, and Complete reports to
 * the manager before it starts closing. CloseFinished then destroys the popup's object, so each
 * popup serves a single announcement.
 */
#include "services/announcements/UI_Announcement.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localize.h"
#include "services/announcements/AnnouncementManager.h"

namespace flipride {

// The announcement and the connection ids stay at their defaults: a clone starts empty and must
// not disconnect handlers that belong to its source.
UI_Announcement::UI_Announcement(const UI_Announcement& other)
    : UI_PromoOverlay(other),
      closeButton(other.closeButton),
      interactButton(other.interactButton),
      icon(other.icon),
      headerText(other.headerText),
      bodyText(other.bodyText),
      interactText(other.interactText),
      rayImage(other.rayImage) {}

// A reference field added to the class needs a line here as well as in the copy constructor, or
// the clone keeps naming the source's widget.
void UI_Announcement::RemapReferences(const engine::CloneContext& context) {
  closeButton = context.Remap(closeButton);
  interactButton = context.Remap(interactButton);
  icon = context.Remap(icon);
  headerText = context.Remap(headerText);
  bodyText = context.Remap(bodyText);
  interactText = context.Remap(interactText);
  rayImage = context.Remap(rayImage);
}

void UI_Announcement::OnEnable() {
  if (engine::Button* b = interactButton.Get()) interactConnection_ = b->onClick.Connect([this] { Interact(); });
  if (engine::Button* b = closeButton.Get()) closeConnection_ = b->onClick.Connect([this] { Close(); });
}

void UI_Announcement::OnDisable() {
  if (engine::Button* b = interactButton.Get(); b && interactConnection_ >= 0)
    b->onClick.Disconnect(interactConnection_);
  if (engine::Button* b = closeButton.Get(); b && closeConnection_ >= 0) b->onClick.Disconnect(closeConnection_);
  interactConnection_ = closeConnection_ = -1;
}

void UI_Announcement::SetUpUI(const IAnnouncementDataRO& data) {
  // Borrowed, not copied: the data has to outlive the popup.
  cachedData_ = &data;
  if (engine::Localize* t = headerText.Get()) t->SetTerm(data.HeaderText());
  if (engine::Localize* t = bodyText.Get()) t->SetTerm(data.BodyText());
  if (engine::Localize* t = interactText.Get()) t->SetTerm(data.ButtonText());
  if (engine::Image* image = icon.Get()) {
    if (data.SplashImage()) image->sprite = data.SplashImage();
    image->SetColor(data.ColorOverride());
  }
  if (engine::Image* rays = rayImage.Get()) {
    if (engine::Transform* parent = rays->transform()->parent()) parent->gameObject()->SetActive(data.ShowParticle());
    rays->SetColor(data.ColorOverride());
  }
  if (engine::Button* close = closeButton.Get()) close->gameObject()->SetActive(data.CanClose());
}

void UI_Announcement::Complete(bool ignored) {
  const IAnnouncementDataRO* data = cachedData_;
  if (!data || !IsOpen()) return;
  // The manager raises OnCloseAnnouncement inside this call, before the popup has begun to close.
  if (AnnouncementManager* manager = AnnouncementManager::Instance()) manager->CompleteAnnouncement(ignored, *data);
  TryClose();
}

void UI_Announcement::Back() {
  // Close itself does not look at CanClose; the hidden button covers the click, this check the
  // back action.
  if (cachedData_ && cachedData_->CanClose()) Close();
}

void UI_Announcement::CloseFinished() {
  cachedData_ = nullptr;
  engine::Object::Destroy(gameObject());
}

}  // namespace flipride
