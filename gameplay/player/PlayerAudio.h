#pragma once

#include <cstdint>
#include <memory>

namespace flipride {

// Sound samples the bike, the road, the pickups and the track elements
// play; the thousands digit is the group (interface, bike, pickups,
// interactables).
enum class AudioSampleID : std::int32_t {
  UI_Compliment = 1005,
  UI_LevelComplete = 1010,
  Bike_Death = 2001,
  Bike_Stunt = 2003,
  Bike_Acceleration = 2004,
  Bike_PerfectLanding = 2005,
  // The gem sounds, in rising pitch.
  Pickup_GemGain = 3001,
  Pickup_GemGain2 = 3002,
  Pickup_GemGain3 = 3003,
  Pickup_GemGain4 = 3004,
  Pickup_GemGain5 = 3005,
  Pickup_GemGain6 = 3006,
  Pickup_GemGain7 = 3007,
  // An interactable's sound, not a pickup's.
  Road_GlassBreak = 4005,
};

// One pooled playback.
class PooledAudioSource {
 public:
  virtual ~PooledAudioSource() = default;
  virtual float volume() const = 0;
  virtual void SetVolume(float volume) = 0;
  virtual void SetLoop(bool loop) = 0;
  // Stops at once; with autoCleanup the source goes back to its pool.
  virtual void Stop(bool autoCleanup) = 0;
};

// How the bike reaches the sampler of the audio service, which lives in a
// higher layer and installs itself here. Without one nothing plays and every
// play answers with no source, which the bike copes with.
class PlayerAudio {
 public:
  class Sampler {
   public:
    virtual ~Sampler() = default;
    virtual std::shared_ptr<PooledAudioSource> Play(AudioSampleID id, float delay, bool autoCleanup) = 0;
    virtual std::shared_ptr<PooledAudioSource> PlayLooping(AudioSampleID id, float delay) = 0;
  };

  static void SetSampler(Sampler* sampler) { sampler_ = sampler; }
  static Sampler* sampler() { return sampler_; }

  static std::shared_ptr<PooledAudioSource> Play(AudioSampleID id) {
    return sampler_ ? sampler_->Play(id, 0.0f, true) : nullptr;
  }
  static std::shared_ptr<PooledAudioSource> PlayLooping(AudioSampleID id) {
    return sampler_ ? sampler_->PlayLooping(id, 0.0f) : nullptr;
  }

 private:
  static inline Sampler* sampler_ = nullptr;
};

}  // namespace flipride
