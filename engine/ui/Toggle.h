#pragma once

#include "engine/asset/Fields.h"
#include "engine/object/Ref.h"
#include "engine/object/Signal.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;

// A control that switches `isOn` when clicked while interactable, shows
// `graphic` (the check mark) only while on, fading it over 0.1 s, and raises
// `onValueChanged` with the new value.
class Toggle : public Selectable, public IPointerClickHandler {
 public:
  template <class V>
  void Fields(V& v) {
    Selectable::Fields(v);
    v("isOn", isOn_);
    v("graphic", graphic);
  }

  Ref<Graphic> graphic;
  Signal<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool value) { Set(value, true); }
  void SetIsOnWithoutNotify(bool value) { Set(value, false); }

  void OnEnable() override;
  void OnPointerClick(PointerEventData& eventData) override;
  // What a click does: switches the value when active and interactable.
  void InternalToggle();

 private:
  void Set(bool value, bool sendCallback);
  void PlayEffect(bool instant);

  bool isOn_ = true;
};

}  // namespace engine
