#pragma once

#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class Collider2D;
}

namespace flipride {

// A trigger that switches road colliders on and off when the bike passes:
// how a loop lets the bike in under its closing arc and out over its opening
// one.
class ColliderSwitchTrigger : public engine::Component {
 public:
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void RemapReferences(const engine::CloneContext& context) override;

  int triggerMask = 8;
  std::vector<engine::Ref<engine::Collider2D>> enable;
  std::vector<engine::Ref<engine::Collider2D>> disable;

  template <class V>
  void Fields(V& v) {
    v("triggerMask", triggerMask);
    v("enable", enable);
    v("disable", disable);
  }
};

}  // namespace flipride
