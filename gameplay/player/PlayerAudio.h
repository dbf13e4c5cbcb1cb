#pragma once

#include <memory>

#include "core/audio/AudioSampleID.h"

namespace flipride {

// The sample ids the bike, the road, the track elements and the pickups play.
using ZK::Audio::AudioSampleID;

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
