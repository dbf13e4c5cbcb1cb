#pragma once

#include "engine/asset/Asset.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "gameplay/player/GroundData.h"
#include "gameplay/player/JumpData.h"

namespace flipride {

class Player;
class PlayerCollisionChecker;
class GravityModifiable;

// The shared view of the current bike, one asset for the whole app. The
// current Player registers itself when it is created; nothing unregisters it,
// so every query answers "no player" once the registered one is destroyed.
class PlayerState : public engine::Asset {
 public:
  float StartingX() const { return StartingX_; }
  void SetStartingX(float x) { StartingX_ = x; }

  void SetPlayer(Player* player);
  Player* GetPlayer() const;
  bool HasPlayer() const;
  bool playerSet() const { return _playerSet; }

  bool IsGrounded() const;
  bool IsFullyGrounded() const;
  GroundData FrontGroundData() const;
  GroundData BackGroundData() const;
  PlayerCollisionChecker* CollisionChecker() const;
  bool IsTouching() const;
  bool IsDefeated() const;
  bool IsJumping() const;
  float CurrentAirTime() const;
  int FlipsInCurrJump() const;
  bool IsPlayerAffectedByGravity() const;
  engine::Vector3 Position() const;
  float PositionX() const { return Position().x; }
  float DistanceX() const { return PositionX() - StartingX_; }
  void ResetStartPositionTracker() { StartingX_ = PositionX(); }
  // The registered player rebuilds its model from the equipped vehicle.
  void ReplaceWithCurrentVehicle();
  engine::Vector2 GetVelocity() const;
  JumpData GetCurrentJumpData(bool perfect) const;

  template <class V>
  void Fields(V& v) {
    v("StartingX", StartingX_, engine::FieldFlags::NoSave);
  }

 private:
  float StartingX_ = 0.0f;
  bool _playerSet = false;
  engine::Ref<Player> _player;
  engine::Ref<GravityModifiable> playerGravity;
};

}  // namespace flipride
