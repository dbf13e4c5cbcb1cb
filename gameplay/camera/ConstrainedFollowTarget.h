#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider2D.h"

namespace flipride {

class Player;
class RunState;

// Late in every frame, maps where the bike is inside one box
// (`followTargetConstraint`) to the same relative point inside another
// (`selfConstraint`) and puts `retarget` there: a camera target that moves
// over a small area while the bike crosses a big one.
class ConstrainedFollowTarget : public engine::Component {
 public:
  engine::Ref<engine::BoxCollider2D> selfConstraint;
  engine::Ref<engine::BoxCollider2D> followTargetConstraint;
  engine::Ref<engine::Transform> retarget;
  engine::Ref<engine::Transform> followTarget;
  engine::Ref<RunState> runState;

  template <class V>
  void Fields(V& v) {
    v("selfConstraint", selfConstraint);
    v("followTargetConstraint", followTargetConstraint);
    v("retarget", retarget);
    v("followTarget", followTarget);
    v("runState", runState);
  }

  void Awake() override;
  void OnDestroy() override;
  void LateUpdate() override;
  void RemapReferences(const engine::CloneContext& context) override;

 private:
  void OnPlayerSpawned(Player* player);

  bool subscribed_ = false;
};

}  // namespace flipride
