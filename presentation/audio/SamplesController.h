#pragma once

#include "core/events/EventAction.h"
#include "engine/object/Ref.h"
#include "presentation/audio/AudioInterfaces.h"
#include "presentation/audio/AudioServiceSettings.h"
#include "presentation/audio/AudioSourcePool.h"

namespace ZK::Audio {

class AudioService;

// Sample playback: an id's entry from the library, a random alternative
// with a random pitch and volume, on a pooled source, under the entry's
// concurrency rule. The switch and volume are device preferences.
class SamplesController : public IAudioSampler, public IPooledAudioController {
 public:
  static constexpr const char* CATEGORY = "Samples";
  static constexpr const char* KEY_VOLUME = "SampleVolume";
  static constexpr const char* KEY_ENABLED = "SampleEnabled";
  static constexpr const char* POOL_OBJECT = "PooledSampleController";

  // One pool for the process: it outlives scene loads and service restarts.
  static inline engine::Ref<AudioSourcePool> pool;

  EventActionOf<bool> onEnabledChanged;

  SamplesController() = default;
  // The pool outlives the controller; its sources must not call a gone one.
  ~SamplesController() override;
  SamplesController(const SamplesController&) = delete;
  SamplesController& operator=(const SamplesController&) = delete;

  void Initialize(AudioServiceSettings::Samples& settings, AudioService& service);
  // Hands out every active source (no callbacks) and destroys the idle ones.
  void OnServiceDisable();
  const AudioSampleLibrary& Samples() const;

  // IAudioSampler
  bool SamplesEnabled() const override { return enabled; }
  void SetSamplesEnabled(bool value) override;
  float SampleVolume() const override { return volume; }
  void SetSampleVolume(float value) override;
  PooledAudioSource* Play(AudioSampleID id, float delay, SampleCallback callbackWhenDone, bool autoCleanup) override;
  PooledAudioSource* Play(AudioSampleID id, engine::Vector3 worldPosition, float delay, SampleCallback callbackWhenDone,
                          bool autoCleanup) override;
  PooledAudioSource* PlayLooping(AudioSampleID id, float delay) override;
  PooledAudioSource* PlayLooping(AudioSampleID id, engine::Vector3 worldPosition, float delay) override;

  // IPooledAudioController
  float GlobalVolume() const override { return volume; }
  float CallbackDelay() const override { return settings ? settings->soundDoneCallbackDelay : 0.2f; }
  engine::Vector3 DefaultPosition() const override { return {0.0f, 0.0f, 0.0f}; }
  void ReleaseSource(PooledAudioSource* source) override;

 private:
  const AudioSampleEntry* Find(AudioSampleID id) const;
  // Whether the entry's rule lets a play go ahead (RemoveFirst makes room).
  bool AdmitUnderLimit(const AudioSampleEntry& entry) const;
  const AudioSample& PickSample(const AudioSampleEntry& entry) const;
  void EnsurePool();
  static void Prewarm(AudioSourcePool& sources, int count);

  AudioService* service = nullptr;
  AudioServiceSettings::Samples* settings = nullptr;
  bool enabled = true;
  float volume = 1.0f;
};

}  // namespace ZK::Audio
