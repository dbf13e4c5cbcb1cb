#include "services/menu/UI_PromoOverlay.h"

#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "gameplay/boot/Autoplay.h"

namespace flipride {

bool UI_PromoOverlay::TryOpen() {
  if (open_) return false;
  open_ = true;
  gameObject()->SetActive(true);
  if (Autoplay::Enabled()) answerAt_ = engine::Time::time() + autoplayAnswerDelay;
  onOpen.Raise();
  OpenFinished();
  return true;
}

bool UI_PromoOverlay::TryClose() {
  if (!open_) return false;
  open_ = false;
  answerAt_ = -1.0f;
  onClose.Raise();
  CloseFinished();
  return true;
}

void UI_PromoOverlay::Update() {
  if (answerAt_ < 0.0f || engine::Time::time() < answerAt_) return;
  answerAt_ = -1.0f;
  AutoplayAnswer();
}

}  // namespace flipride
