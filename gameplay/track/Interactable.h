#pragma once

#include "engine/asset/Fields.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class Collider2D;
}

namespace flipride {

// Base of the elements that react when the bike enters their trigger
// (feedback triggers, jump pads, speed boosters, the cannon, the finish
// line). A contact counts only from an object on `triggerLayer` and only
// after the cooldown of the previous one has passed on game time.
class Interactable : public engine::Component {
 public:
  // Layer mask; 8 is layer 3, the bike's.
  int triggerLayer = 8;
  float cooldown = 0.5f;
  // Optional feedback player, queued for the main-thread feedback queue.
  engine::Ref<engine::Component> triggerFeedback;
  // Game time up to which contacts are ignored.
  float canUseTime = 0.0f;

  template <class V>
  void Fields(V& v) {
    v("triggerLayer", triggerLayer);
    v("cooldown", cooldown);
    v("triggerFeedback", triggerFeedback);
    v("canUseTime", canUseTime, engine::FieldFlags::NoConfig);
  }

  void OnTriggerEnter2D(engine::Collider2D& other) override;

 protected:
  virtual void HandleInteraction(engine::Collider2D& other) = 0;
};

}  // namespace flipride
