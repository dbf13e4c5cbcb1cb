#pragma once

#include "presentation/audio/AudioInterfaces.h"

namespace ZK::Audio {

// The static entry points game code plays samples and music through. The
// service is looked up with the core on first use and kept for the rest of
// the process; until one is found every call does nothing and answers null.
class AudioSamplesExtension {
 public:
  static PooledAudioSource* Play(AudioSampleID id, float delay = 0.0f, SampleCallback callbackWhenDone = nullptr,
                                 bool autoCleanup = true);
  static PooledAudioSource* PlayLooping(AudioSampleID id, float delay = 0.0f);

  // The service in use, looking it up while none is known.
  static IAudioService* Service();
  // Puts a service in place (or forgets it with null): the game's wiring
  // after a core restart, and tests.
  static void SetService(IAudioService* service) { service_ = service; }
  // Forgets `service` when it is the one in use (a service going away).
  static void Forget(const IAudioService* service) {
    if (service_ == service) service_ = nullptr;
  }

 private:
  static inline IAudioService* service_ = nullptr;
};

// The framework music's entry points, over the same cached service.
class AudioMusicExtension {
 public:
  static void Play(AudioMusicID song);
  static void Play(PlaylistID playlist);
  static void Play(Playlist& playlist);
};

// A sample id with a delay, as configuration holds it.
struct DelayedAudioSample {
  AudioSampleID sample = AudioSampleID::Silent;
  float delay = 0.0f;

  DelayedAudioSample() = default;
  explicit DelayedAudioSample(AudioSampleID id, float seconds = 0.0f) : sample(id), delay(seconds) {}

  PooledAudioSource* Play(SampleCallback callbackWhenDone = nullptr, bool autoCleanup = true) const {
    return AudioSamplesExtension::Play(sample, delay, std::move(callbackWhenDone), autoCleanup);
  }
  PooledAudioSource* PlayLooping() const { return AudioSamplesExtension::PlayLooping(sample, delay); }

  template <class V>
  void Fields(V& v) {
    v("sample", sample);
    v("delay", delay, engine::FieldFlags::NonNegative);
  }
};

}  // namespace ZK::Audio
