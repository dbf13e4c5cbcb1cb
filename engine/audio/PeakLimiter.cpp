/*
 * Scales stereo frames by one running gain that persists between calls.
 */
#include "engine/audio/PeakLimiter.h"

#include <algorithm>
#include <cmath>

namespace engine {

void PeakLimiter::Process(float* interleaved, int frames, int rate) {
  if (frames <= 0 || rate <= 0) return;
  const float recover =
      def_.releaseSeconds > 0.0f ? 1.0f - std::exp(-1.0f / (def_.releaseSeconds * static_cast<float>(rate))) : 1.0f;
  for (int i = 0; i < frames; ++i) {
    float& left = interleaved[2 * i];
    float& right = interleaved[2 * i + 1];
    const float peak = std::max(std::abs(left), std::abs(right));
    // Recovery comes before the check, so the frame still leaves within the ceiling: with a
    // ceiling of 0.84, a peak of 1.68 at gain 1 sets the gain to 0.5.
    gain_ += (1.0f - gain_) * recover;
    if (peak * gain_ > def_.ceiling) gain_ = def_.ceiling / peak;
    left *= gain_;
    right *= gain_;
  }
}

}  // namespace engine
