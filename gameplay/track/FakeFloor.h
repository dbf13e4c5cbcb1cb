#pragma once

#include "engine/asset/Fields.h"
#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/physics/OriginShiftListener.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {
class EdgeCollider2D;
class Rigidbody2D;
class Transform;
}  // namespace engine

namespace flipride {

class PlayerState;

// A smooth edge that follows the bike just above the road surface, so the
// wheels roll on one straight line instead of over the seams between road
// pieces. It lives at the scene root from its creation on and steps itself.
class FakeFloor : public engine::Component {
 public:
  void Awake() override;
  void FixedUpdate() override;
  void OnDestroy() override;
  void RemapReferences(const engine::CloneContext& context) override;

  engine::Ref<PlayerState> playerState;
  int groundLayer = 0;
  engine::Ref<engine::Transform> followTarget;
  engine::Ref<engine::Rigidbody2D> followRigidbody;
  float followOffset = 0.05f;
  float maxGroundCheckDistance = 1.0f;
  float maxFollowAngularVelocity = 20.0f;
  float rotationSmoothingFactor = 1.0f;
  float rotationSmoothingThresholdAngle = 45.0f;

  const engine::RaycastHit2D& LastHit() const { return _hit; }

  template <class V>
  void Fields(V& v) {
    v("playerState", playerState);
    v("groundLayer", groundLayer);
    v("followTarget", followTarget);
    v("followRigidbody", followRigidbody);
    v("followOffset", followOffset);
    v("maxGroundCheckDistance", maxGroundCheckDistance, engine::FieldFlags::NonNegative);
    v("maxFollowAngularVelocity", maxFollowAngularVelocity, engine::FieldFlags::NonNegative);
    v("rotationSmoothingFactor", rotationSmoothingFactor);
    v("rotationSmoothingThresholdAngle", rotationSmoothingThresholdAngle);
  }

 private:
  engine::RaycastHit2D _hit;
  engine::Vector2 _lastFollowPos{0.0f, 0.0f};
  engine::Vector2 _lastVelocity{0.0f, 0.0f};
  engine::Vector2 _lastUpVector{0.0f, 0.0f};
  engine::EdgeCollider2D* _edgeCollider = nullptr;
  engine::OriginShiftListener originShift_;
};

}  // namespace flipride
