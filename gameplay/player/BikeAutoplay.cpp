#include "gameplay/player/BikeAutoplay.h"

#include <cmath>

#include "engine/input/ScriptedTouchSource.h"
#include "engine/input/TouchInput.h"
#include "gameplay/boot/Autoplay.h"
#include "gameplay/player/BikeParts.h"

namespace flipride {
namespace {

float SignedDegrees(float a) {
  a = std::fmod(a, 360.0f);
  if (a > 180.0f) a -= 360.0f;
  if (a < -180.0f) a += 360.0f;
  return a;
}

}  // namespace

void BikeAutoplay::OnDisable() {
  Hold(false);
  if (source_) engine::TouchInput::RemoveSource(source_);
  source_.reset();
}

void BikeAutoplay::Hold(bool hold) {
  if (hold == holding_ || !source_) return;
  holding_ = hold;
  if (hold) {
    source_->Press();
  } else {
    source_->Release();
  }
}

void BikeAutoplay::Update() {
  if (!source_) {
    if (onlyWithAutoplay && !Autoplay::Enabled()) return;
    source_ = std::make_shared<engine::ScriptedTouchSource>();
    engine::TouchInput::AddSource(source_);
  }
  const PlayerState* state = playerState.Get();
  const Player* player = state ? state->GetPlayer() : nullptr;
  if (!player || !player->Rigidbody() || player != rider_.Get()) {
    // A new bike has not seen the finger go down: lift it first.
    rider_ = const_cast<Player*>(player);
    Hold(false);
    return;
  }
  if (state->IsGrounded()) {
    Hold(true);
    return;
  }
  // Holding turns the bike clockwise; letting go brakes that turn.
  const engine::Rigidbody2D* rb = player->Rigidbody();
  const float projected = SignedDegrees(rb->rotation() + rb->angularVelocity() * lookahead);
  Hold(projected > levelTolerance);
}

}  // namespace flipride
