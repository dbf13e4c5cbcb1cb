#pragma once

#include "core/events/EventAction.h"
#include "engine/asset/Fields.h"
#include "engine/object/Component.h"

namespace flipride {

// A popup of the promotions on the UI toolkit: open shows its object on top
// of the pop-up stack (modal: nothing behind it takes input), close takes it
// off; both finish at once (the menu's transitions come with the
// menu's own overlays). Subclasses that destroy themselves when closed do so
// in CloseFinished. Under autoplay a subclass answers itself
// `autoplayAnswerDelay` seconds of game time after it opened.
class UI_PromoOverlay : public engine::Component {
 public:
  ZK::EventAction onOpen;
  ZK::EventAction onClose;
  float autoplayAnswerDelay = 1.5f;

  template <class V>
  void Fields(V& v) {
    v("autoplayAnswerDelay", autoplayAnswerDelay, engine::FieldFlags::NonNegative);
  }

  UI_PromoOverlay() = default;
  UI_PromoOverlay(const UI_PromoOverlay& other)
      : engine::Component(other), autoplayAnswerDelay(other.autoplayAnswerDelay) {}

  // Refused (false) while it is open already.
  virtual bool TryOpen();
  // Refused (false) while it is not open.
  virtual bool TryClose();
  bool IsOpen() const { return open_; }

  void Update() override;
  void OnDestroy() override;

 protected:
  virtual void OpenFinished() {}
  virtual void CloseFinished() {}
  // What the autoplay presses.
  virtual void AutoplayAnswer() {}
  // What back (Escape) does while it is on top: nothing unless the popup
  // can be dismissed.
  virtual void Back() {}

 private:
  bool open_ = false;
  float answerAt_ = -1.0f;
};

}  // namespace flipride
