#pragma once

#include <array>

#include "engine/asset/Fields.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/physics/RaycastHit2D.h"
#include "gameplay/player/GroundData.h"

namespace engine {
class Collider2D;
class Transform;
}  // namespace engine

namespace flipride {

class BasicLandingEffect;
class RoadPiece;

// Casts a short ray along its own down direction every physics step (when
// the collision checker steps it) and keeps what it found. Losing contact
// ungrounds only after a grace time, so a wheel skipping over a bump stays
// grounded.
class Grounder : public engine::Component {
 public:
  void Awake() override;
  void RemapReferences(const engine::CloneContext& context) override;

  void CalledPhysicsStep();

  bool IsGrounded() const { return isGrounded_; }
  const GroundData& GetGroundData() const { return groundData_; }
  RoadPiece* CurrentRoadPiece() const;
  engine::Ref<RoadPiece> CurrentRoadPieceRef() const { return currentRoadPiece_; }
  void SetLandingEffect(BasicLandingEffect* effect);
  BasicLandingEffect* LandingEffect() const;
  float airtime() const { return airtime_; }

  int groundLayer = 0;
  int visibleGroundLayer = 0;
  float groundCheckDistance = 0.5f;
  float ungroundDelay = 0.2f;
  float minAirtimeBetweenGroundFeedbacks = 0.2f;
  bool drawGizmos = false;

  template <class V>
  void Fields(V& v) {
    v("groundLayer", groundLayer);
    v("visibleGroundLayer", visibleGroundLayer);
    v("groundCheckDistance", groundCheckDistance, engine::FieldFlags::NonNegative);
    v("ungroundDelay", ungroundDelay, engine::FieldFlags::NonNegative);
    v("minAirtimeBetweenGroundFeedbacks", minAirtimeBetweenGroundFeedbacks, engine::FieldFlags::NonNegative);
    v("drawGizmos", drawGizmos);
    v("landingEffect", landingEffect);
  }

 private:
  void SetGrounded(bool grounded);

  bool isGrounded_ = false;
  GroundData groundData_;
  engine::Ref<RoadPiece> currentRoadPiece_;
  float ungroundTimer_ = 0.0f;
  bool ungroundDetected_ = false;
  float airtime_ = 0.0f;
  engine::Transform* trans_ = nullptr;
  engine::Ref<BasicLandingEffect> landingEffect;
  engine::Ref<engine::Collider2D> currentCollider_;
  std::array<engine::RaycastHit2D, 2> rayHits_{};
};

}  // namespace flipride
