/*
 * Answers questions about the registered bike by passing each one on to the component that holds
 * the answer. The queries start from `_player`, directly or through CollisionChecker(), and fall
 * back to null, false, zero or a default-built value when the player or the needed component is
 * absent. Callers therefore need no check before asking, but they can only tell "no player" from a
 * real zero by also calling HasPlayer().
 */
#include "gameplay/player/PlayerState.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "gameplay/player/BikeParts.h"
#include "gameplay/player/Player.h"
#include "gameplay/player/PlayerCollisionChecker.h"
#include "gameplay/player/PlayerInput.h"
#include "gameplay/player/PlayerStuntChecker.h"
#include "gameplay/track/GravityModifiable.h"

namespace flipride {

// Passing null clears the player but still sets `_playerSet`, so playerSet() tells that a
// registration was made while HasPlayer() tells whether a player is there now.
void PlayerState::SetPlayer(Player* player) {
  _player = player;
  _playerSet = true;
  // Looked up once per registration; a GravityModifiable added under the player later is not seen
  // until SetPlayer runs again.
  playerGravity = player ? player->gameObject()->GetComponentInChildren<GravityModifiable>(true) : nullptr;
}

Player* PlayerState::GetPlayer() const { return _player.Get(); }

bool PlayerState::HasPlayer() const { return _player.Get() != nullptr; }

bool PlayerState::IsGrounded() const {
  const PlayerCollisionChecker* c = CollisionChecker();
  return c && (c->FrontGroundData().grounded || c->BackGroundData().grounded);
}

// With the front wheel down and the back one in the air, IsGrounded() is true and this is false.
bool PlayerState::IsFullyGrounded() const {
  const PlayerCollisionChecker* c = CollisionChecker();
  return c && c->FrontGroundData().grounded && c->BackGroundData().grounded;
}

GroundData PlayerState::FrontGroundData() const {
  const PlayerCollisionChecker* c = CollisionChecker();
  return c ? c->FrontGroundData() : GroundData{};
}

GroundData PlayerState::BackGroundData() const {
  const PlayerCollisionChecker* c = CollisionChecker();
  return c ? c->BackGroundData() : GroundData{};
}

PlayerCollisionChecker* PlayerState::CollisionChecker() const {
  const Player* p = _player.Get();
  return p ? p->CollisionChecker() : nullptr;
}

bool PlayerState::IsTouching() const {
  const Player* p = _player.Get();
  return p && p->Input() && p->Input()->Touching();
}

bool PlayerState::IsDefeated() const {
  const PlayerCollisionChecker* c = CollisionChecker();
  return c && c->IsHit();
}

bool PlayerState::IsJumping() const {
  const Player* p = _player.Get();
  return p && p->StuntChecker() && p->StuntChecker()->IsJumping();
}

float PlayerState::CurrentAirTime() const {
  const Player* p = _player.Get();
  return p && p->StuntChecker() ? p->StuntChecker()->CurrentAirTime() : 0.0f;
}

int PlayerState::FlipsInCurrJump() const {
  const Player* p = _player.Get();
  return p && p->StuntChecker() ? p->StuntChecker()->TotalFlips() : 0;
}

bool PlayerState::IsPlayerAffectedByGravity() const {
  return _player.Get() && playerGravity && playerGravity->IsBeingModified();
}

engine::Vector3 PlayerState::Position() const {
  const Player* p = _player.Get();
  return p ? p->transform()->position() : engine::Vector3{};
}

engine::Vector2 PlayerState::GetVelocity() const {
  const Player* p = _player.Get();
  return p ? p->GetVelocity() : engine::Vector2{};
}

JumpData PlayerState::GetCurrentJumpData(bool perfect) const {
  const Player* p = _player.Get();
  if (!p || !p->StuntChecker()) return JumpData{};
  // `perfect` is the caller's word, not a measurement, and the two nulls leave the snapshot
  // without road pieces.
  return p->StuntChecker()->GetCurrentJumpData(perfect, nullptr, nullptr);
}

void PlayerState::ReplaceWithCurrentVehicle() {
  if (Player* p = GetPlayer()) p->OnVehicleChanged();
}

}  // namespace flipride
