#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace flipride {

class PlayerState;

// Keeps its object (a camera) on the current bike, a little ahead of it, so
// a person can ride a track before the camera rig exists.
class FollowCamera : public engine::Component {
 public:
  void LateUpdate() override;

  engine::Ref<PlayerState> playerState;
  engine::Vector2 offset{2.0f, 1.5f};

  template <class V>
  void Fields(V& v) {
    v("playerState", playerState);
    v("offset", offset);
  }
};

}  // namespace flipride
