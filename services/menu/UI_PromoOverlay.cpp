/*
 * Keeps an overlay's open state, its place on the pop-up stack and its timed autoplay answer in
 * step, with answerAt_ below zero meaning that no answer is due.
 */
#include "services/menu/UI_PromoOverlay.h"

#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/PopupStack.h"
#include "gameplay/boot/Autoplay.h"

namespace flipride {

bool UI_PromoOverlay::TryOpen() {
  if (open_) return false;
  open_ = true;
  gameObject()->SetActive(true);
  engine::PopupOptions options;
  engine::Ref<UI_PromoOverlay> self(this);
  // The Ref is tested on each call, so a back press does nothing once the overlay is gone.
  options.onBack = [self] {
    if (self) self->Back();
  };
  engine::PopupStack::Push(*gameObject(), std::move(options));
  if (Autoplay::PressesMenu()) answerAt_ = engine::Time::time() + autoplayAnswerDelay;
  onOpen.Raise();
  OpenFinished();
  return true;
}

bool UI_PromoOverlay::TryClose() {
  if (!open_) return false;
  open_ = false;
  answerAt_ = -1.0f;
  engine::PopupStack::Remove(*gameObject());
  onClose.Raise();
  // Comes last because a subclass may destroy the object in it.
  CloseFinished();
  return true;
}

void UI_PromoOverlay::OnDestroy() { engine::PopupStack::Remove(*gameObject()); }

void UI_PromoOverlay::Update() {
  if (answerAt_ < 0.0f || engine::Time::time() < answerAt_) return;
  // Cleared first so that one opening gives one answer.
  answerAt_ = -1.0f;
  AutoplayAnswer();
}

}  // namespace flipride
