/*
 * Declares one object that answers for both samples and music, so that callers need a single
 * interface. Queries and commands go to one of two owned controllers, which exist once Initialize
 * has run. Before that, queries report off, zero or null instead of failing. The running service
 * is reached through a static pointer, and code that needs more than the interface can borrow a
 * controller.
 */
#pragma once

#include <memory>
#include <string>

#include "core/lifecycle/BaseMarmoService.h"
#include "core/save/BaseSaveController.h"
#include "presentation/audio/AudioInterfaces.h"
#include "presentation/audio/AudioServiceSettings.h"
#include "presentation/audio/MusicController.h"
#include "presentation/audio/SamplesController.h"

namespace ZK::Audio {

// The framework's audio service: samples and music, each in its own
// controller; it keeps no saved state ("AudioService" has no save entry).
class AudioService : public BaseMarmoService<AudioServiceSettings>, public IAudioService {
 public:
  static constexpr const char* SERVICE_KEY = "AudioService";

  // Null until an Initialize has run to its end, and null again once that service is destroyed, so
  // callers have to test it.
  static AudioService* Instance() { return instance_; }

  // The device preferences; made over the preference store when unset.
  std::shared_ptr<SaveSystem::BaseSaveController> preferences;

  ~AudioService() override;

  std::string ServiceKey() const override { return SERVICE_KEY; }
  void Initialize() override;
  void Disable() override;
  bool IsInitialized() const override { return BaseMarmoService<AudioServiceSettings>::IsInitialized(); }

  // The controllers stay owned here, and another Initialize replaces both, so a pointer kept
  // across it dangles.
  SamplesController* Sampler() const { return sampler.get(); }
  MusicController* Music() const { return music.get(); }
  IAudioPlaylistPlayer* PlaylistPlayer() const { return music.get(); }
  SaveSystem::BaseSaveController* Preferences() const { return preferences.get(); }

  // IAudioSampler
  bool SamplesEnabled() const override { return sampler && sampler->SamplesEnabled(); }
  void SetSamplesEnabled(bool enabled) override;
  float SampleVolume() const override { return sampler ? sampler->SampleVolume() : 0.0f; }
  void SetSampleVolume(float volume) override;
  PooledAudioSource* Play(AudioSampleID id, float delay, SampleCallback callbackWhenDone, bool autoCleanup) override;
  PooledAudioSource* Play(AudioSampleID id, engine::Vector3 worldPosition, float delay, SampleCallback callbackWhenDone,
                          bool autoCleanup) override;
  PooledAudioSource* PlayLooping(AudioSampleID id, float delay) override;
  PooledAudioSource* PlayLooping(AudioSampleID id, engine::Vector3 worldPosition, float delay) override;

  // IAudioMusic and IAudioPlaylistPlayer
  bool MusicEnabled() const override { return music && music->Enabled(); }
  void SetMusicEnabled(bool enabled) override;
  bool IsPlaying() const override { return music && music->IsPlaying(); }
  float MusicVolume() const override { return music ? music->Volume() : 0.0f; }
  void SetMusicVolume(float volume) override;
  void MusicStart(AudioMusicID song) override;
  void MusicPause(bool paused) override;
  void MusicStop() override;
  void MusicStart(PlaylistID playlist) override;
  void MusicStart(Playlist& playlist) override;

  template <class V>
  void Fields(V& v) {
    // Visits the base's fields alone: Initialize rebuilds the controllers, and the preferences are
    // set or made at run time.
    BaseMarmoService<AudioServiceSettings>::Fields(v);
  }

 private:
  // Members are destroyed in reverse order: the sampler goes first, then the music, and the
  // preferences declared above go last.
  std::unique_ptr<MusicController> music;
  std::unique_ptr<SamplesController> sampler;
  static inline AudioService* instance_ = nullptr;
};

}  // namespace ZK::Audio
