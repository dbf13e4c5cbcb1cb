#pragma once

#include <cstdint>
#include <string>

namespace flipride {

class PlayerState;

// A distance marker along the road (the high score, the previous run).
// Implemented by a component of the marker template.
class IPositionalMarker {
 public:
  virtual ~IPositionalMarker() = default;
  // `step` is the marker's vertical step, so two markers never overlap.
  virtual void SetPositionalMarker(PlayerState* state, float x, std::int32_t step, const std::string& label) = 0;
};

}  // namespace flipride
