#include "gameplay/player/BikeAutoplay.h"

#include <cmath>

#include "engine/input/ScriptedTouchSource.h"
#include "engine/input/TouchInput.h"
#include "engine/loop/Time.h"
#include "gameplay/boot/Autoplay.h"
#include "gameplay/player/BikeParts.h"
#include "gameplay/run/RunState.h"

namespace flipride {
namespace {

constexpr int kMostFlips = 4;
// Game seconds without a metre of progress after which the rider restarts.
constexpr float kStuckTime = 15.0f;
constexpr float kProgress = 1.0f;

float SignedDegrees(float a) {
  a = std::fmod(a, 360.0f);
  if (a > 180.0f) a -= 360.0f;
  if (a < -180.0f) a += 360.0f;
  return a;
}

}  // namespace

void BikeAutoplay::OnDisable() {
  // Removing the source lifts its finger, so the next bike's press is seen.
  if (source_) engine::TouchInput::RemoveSource(source_);
  holding_ = false;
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
    bestX_ = state ? state->DistanceX() : 0.0f;
    stuckFor_ = 0.0f;
    Hold(false);
    return;
  }
  // A script working the menu needs the finger the rider would hold there.
  if (Autoplay::MenuScripted() && !(player->runState && player->runState->IsInRun())) {
    Hold(false);
    return;
  }
  if (IsStuck(*state, *player)) return;
  if (state->IsGrounded()) {
    airborne_ = false;
    Hold(true);
    return;
  }
  const engine::Rigidbody2D* rb = player->Rigidbody();
  Hold(HoldInAir(rb->rotation(), rb->angularVelocity()));
}

// A bike can come to rest wedged off its wheels, neither crashed nor able
// to move; a person would press the HUD's restart button, which ends the
// run as a run reset. Progress is the run's distance, which a shift of the
// origin leaves alone.
bool BikeAutoplay::IsStuck(const PlayerState& state, const Player& player) {
  RunState* run = player.runState.Get();
  const float x = state.DistanceX();
  // Until the run rides (and while the distance counts from an earlier
  // start) only the latest distance counts.
  if (!run || !run->IsRunning() || player.IsDead() || x > bestX_ + kProgress) {
    bestX_ = x;
    stuckFor_ = 0.0f;
    return false;
  }
  stuckFor_ += engine::Time::deltaTime();
  if (stuckFor_ < kStuckTime) return false;
  stuckFor_ = 0.0f;
  Hold(false);
  run->Finish(DeathReason::RunReset, EndState::Defeat);
  return true;
}

bool BikeAutoplay::HoldInAir(float rotation, float angularVelocity) {
  if (!airborne_) {
    airborne_ = true;
    airTime_ = 0.0f;
    takeoffRotation_ = rotation;
    // One more flip for every draw under the chance: greedy jumps are rarer.
    flipsWanted_ = 0;
    while (flipsWanted_ < kMostFlips && choices_.NextDouble() < static_cast<double>(Autoplay::FlipChance())) {
      ++flipsWanted_;
    }
    const double error = static_cast<double>(Autoplay::AimError());
    aimError_ = static_cast<float>((choices_.NextDouble() * 2.0 - 1.0) * error);
  }
  airTime_ += engine::Time::deltaTime();
  if (airTime_ > letGoAfter) return false;
  if (airTime_ > giveUpFlipAfter) flipsWanted_ = 0;
  // The body's angle is continuous, so the turn since take-off counts whole
  // turns; the last quarter is left to the levelling below.
  const float turnedClockwise = takeoffRotation_ - rotation;
  if (flipsWanted_ > 0 && turnedClockwise < 360.0f * static_cast<float>(flipsWanted_) - 90.0f) return true;
  // Holding turns the bike clockwise; letting go brakes that turn.
  const float projected = SignedDegrees(rotation + angularVelocity * lookahead - aimError_);
  return projected > levelTolerance;
}

}  // namespace flipride
