#pragma once

namespace engine {

struct PeakLimiterDef {
  // Highest level a sample may leave with: -1.5 dBFS, headroom for the
  // rounding to 16 bits and for players that resample.
  float ceiling = 0.84f;
  // Seconds for the gain to recover most of the way after a peak.
  float releaseSeconds = 0.15f;
};

// The master mix's limiter: a peak that would pass the ceiling lowers the
// gain at once (both channels alike, so the stereo image stays), and the
// gain creeps back to 1 afterwards. A mix that stays below the ceiling
// passes unchanged.
class PeakLimiter {
 public:
  explicit PeakLimiter(PeakLimiterDef def = {}) : def_(def) {}

  // Limits `frames` interleaved stereo frames in place at `rate` frames a
  // second.
  void Process(float* interleaved, int frames, int rate);
  float gain() const { return gain_; }

 private:
  PeakLimiterDef def_;
  float gain_ = 1.0f;
};

}  // namespace engine
