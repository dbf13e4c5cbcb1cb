#pragma once

#include <memory>

#include "engine/asset/Fields.h"
#include "engine/math/Random.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class ScriptedTouchSource;
}

#include "gameplay/boot/Autoplay.h"

namespace flipride {

class Player;
class PlayerState;

// Rides without a person: holds the finger while a wheel is on the ground
// and, in the air, holds only while the bike would still land nose-up, so
// it comes down level. On some jumps (Autoplay::FlipChance) it first holds
// on for a full clockwise flip, which a short jump does not leave time for.
// A bike that makes no progress for a long while (wedged off its wheels) is
// restarted as a person would with the HUD's restart button.
class BikeAutoplay : public engine::Component {
 public:
  void OnDisable() override;
  void Update() override;

  bool Holding() const { return holding_; }

  engine::Ref<PlayerState> playerState;
  // Only rides when the game runs with --autoplay (the copy in the bike's
  // template); tests and tools that add one themselves turn this off.
  bool onlyWithAutoplay = true;
  // Angles within this of level count as level, degrees.
  float levelTolerance = 4.0f;
  // How far ahead the spin is projected, seconds.
  float lookahead = 0.25f;
  // Seconds off the ground after which a flip still wanted is given up, and
  // after which the finger stays off: a bike propped on one wheel (the
  // grounders then miss the road) is not in a jump, and holding on would
  // keep it pressed there for good.
  float giveUpFlipAfter = 3.0f;
  float letGoAfter = 6.0f;

  template <class V>
  void Fields(V& v) {
    v("playerState", playerState);
    v("onlyWithAutoplay", onlyWithAutoplay);
    v("levelTolerance", levelTolerance);
    v("lookahead", lookahead);
    v("giveUpFlipAfter", giveUpFlipAfter, engine::FieldFlags::NonNegative);
    v("letGoAfter", letGoAfter, engine::FieldFlags::NonNegative);
  }

 private:
  void Hold(bool hold);
  // Holding the finger in the air: the flip first, then the levelling.
  bool HoldInAir(float rotation, float angularVelocity);
  // No progress for a long while: the run is restarted.
  bool IsStuck(const PlayerState& state, const Player& player);

  std::shared_ptr<engine::ScriptedTouchSource> source_;
  engine::Ref<Player> rider_;
  bool holding_ = false;
  bool airborne_ = false;
  float takeoffRotation_ = 0.0f;
  float airTime_ = 0.0f;
  int flipsWanted_ = 0;
  float aimError_ = 0.0f;
  // The best distance of the run so far.
  float bestX_ = 0.0f;
  float stuckFor_ = 0.0f;
  engine::SeededRandom choices_{Autoplay::NextRiderSeed()};
};

}  // namespace flipride
