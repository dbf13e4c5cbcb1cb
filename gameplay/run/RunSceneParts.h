#pragma once

#include <cstdint>
#include <string>

namespace flipride {

class Player;
class PlayerState;

// The score manager's hold on the current bike, as the game manager sets it.
// Implemented by the score manager component the game scene references.
class IScoreManagerPlayer {
 public:
  virtual ~IScoreManagerPlayer() = default;
  // Null between a despawn and the next spawn.
  virtual void SetPlayer(Player* player) = 0;
};

// A distance marker along the road (the high score, the previous run).
// Implemented by a component of the marker template.
class IPositionalMarker {
 public:
  virtual ~IPositionalMarker() = default;
  // `step` is the marker's vertical step, so two markers never overlap.
  virtual void SetPositionalMarker(PlayerState* state, float x, std::int32_t step, const std::string& label) = 0;
};

}  // namespace flipride
