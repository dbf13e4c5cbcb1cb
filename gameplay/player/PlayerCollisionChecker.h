/*
 * Keeps the bike's contact state: two grounded flags refreshed by OnPhysicsStep and a crash flag
 * set by collision callbacks or OnObstacleHit. Other parts read the flags through the getters or
 * listen to the events. The flags change after the step's events have been raised, so a listener
 * and a getter can disagree within one step.
 */
#pragma once

#include <vector>

#include "core/events/EventAction.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "gameplay/player/GroundData.h"

namespace engine {
class Collider2D;
class Collision2D;
}  // namespace engine

namespace flipride {

class Grounder;
class Player;
class PlayerMovement;
class RoadPiece;
class WheelCollisionPropagate;

// Turns the grounders into the bike's grounded state and its events, and
// flags the crash: the frame touching ground, or anything touching an
// obstacle. Stepped by Player.
class PlayerCollisionChecker : public engine::Component {
 public:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void RemapReferences(const engine::CloneContext& context) override;
  void OnCollisionEnter2D(engine::Collision2D& collision) override;

  // Call once per physics step: a second call would compare the grounders with the state just
  // stored and find no change to report.
  virtual void OnPhysicsStep();
  // Lets other code report a crash; repeated calls do nothing once the bike is hit.
  void OnObstacleHit();
  // Raises the event by itself and leaves the grounded flags as they are.
  void OnJumped() { Jumped.Raise(); }

  // The glass check: a piece that shatters under the bike slows `player`.
  static void UpdateRoadPiece(const GroundData& groundData, RoadPiece* piece, Player* player);

  // These four answer from the last completed step, not from the grounders' current state.
  bool IsFrontGrounded() const { return isFrontGrounded_; }
  bool IsBackGrounded() const { return isBackGrounded_; }
  bool IsFullyGrounded() const { return isFrontGrounded_ && isBackGrounded_; }
  bool IsPartiallyGrounded() const { return isFrontGrounded_ || isBackGrounded_; }
  bool IsHit() const { return isHit_; }
  GroundData FrontGroundData() const;
  GroundData BackGroundData() const;
  Grounder* FrontGrounder() const;
  Grounder* BackGrounder() const;
  Grounder* BottomGrounder() const;

  ZK::EventAction Jumped;
  ZK::EventAction GroundedFront;
  ZK::EventAction GroundedBack;
  // Raised when a wheel touches down after both were in the air; FullyGrounded follows when the
  // second wheel joins in a later step.
  ZK::EventAction Grounded;
  ZK::EventAction FullyGrounded;
  ZK::EventAction ObstacleHit;
  ZK::EventAction OnGlassShattered;

  engine::Ref<PlayerMovement> movement;
  // Layer masks, tested against the layer of the collider that was touched. At 0 a mask names no
  // layer.
  int groundLayer = 0;
  int obstacleLayer = 0;
  engine::Ref<Grounder> bottomGrounder;
  engine::Ref<Grounder> frontGrounder;
  engine::Ref<Grounder> backGrounder;
  engine::Ref<WheelCollisionPropagate> frontWheelCollision;
  engine::Ref<WheelCollisionPropagate> backWheelCollision;
  // The bike's own colliders that may touch ground without a crash; obstacles stay lethal for
  // them.
  std::vector<engine::Ref<engine::Collider2D>> deathIgnoreColliders;

  template <class V>
  void Fields(V& v) {
    v("movement", movement);
    v("groundLayer", groundLayer);
    v("obstacleLayer", obstacleLayer);
    v("bottomGrounder", bottomGrounder);
    v("frontGrounder", frontGrounder);
    v("backGrounder", backGrounder);
    v("frontWheelCollision", frontWheelCollision);
    v("backWheelCollision", backWheelCollision);
    v("deathIgnoreColliders", deathIgnoreColliders);
  }

 private:
  void OnWheelCollision(engine::Collision2D& collision);
  void HandleGroundContact(engine::Collision2D& collision);
  void Hit();
  Player* OwnPlayer() const;

  bool isFrontGrounded_ = true;
  bool isBackGrounded_ = true;
  // Goes from false to true once and is not reset, so a component reports at most one crash.
  bool isHit_ = false;
  int frontConnection_ = 0;
  int backConnection_ = 0;
};

}  // namespace flipride
