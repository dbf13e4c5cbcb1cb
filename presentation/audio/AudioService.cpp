/*
 * Builds the sample and music controllers from the service's settings and forwards playback,
 * switch and volume calls to them. Initialize has to run first: until then both controller
 * pointers are empty, so the setters do nothing and the play calls return null. The music
 * controller reaches the preferences through the service reference it is given. Disable notifies
 * both controllers without destroying them.
 */
#include "presentation/audio/AudioService.h"

#include <stdexcept>

#include "core/save/PreferenceStoreController.h"
#include "presentation/audio/AudioSamplesExtension.h"

namespace ZK::Audio {

AudioService::~AudioService() {
  // A newer service may already have taken the slot, so an older one clears it only while it still
  // points here.
  if (instance_ == this) instance_ = nullptr;
  AudioSamplesExtension::Forget(this);
}

void AudioService::Initialize() {
  BaseMarmoService<AudioServiceSettings>::Initialize();
  // Must be set before the music controller starts, which reads the saved volume and switch
  // through Preferences(). A store supplied beforehand is kept.
  if (!preferences) preferences = std::make_shared<SaveSystem::PreferenceStoreController>();
  AudioServiceSettings* config = Settings();
  if (!config) throw std::runtime_error("AudioService has no settings");
  // Builds the libraries first, since both controllers are handed references into this same
  // settings object.
  config->Initialize(*this);
  sampler = std::make_unique<SamplesController>();
  sampler->Initialize(config->samples, *this);
  music = std::make_unique<MusicController>();
  music->Initialize(config->music, *this);
  instance_ = this;
  BaseMarmoService<AudioServiceSettings>::Initialize();
}

void AudioService::Disable() {
  BaseMarmoService<AudioServiceSettings>::Disable();
  if (music) music->OnServiceDisable();
  if (sampler) sampler->OnServiceDisable();
}

void AudioService::SetSamplesEnabled(bool enabled) {
  if (sampler) sampler->SetSamplesEnabled(enabled);
}

void AudioService::SetSampleVolume(float volume) {
  if (sampler) sampler->SetSampleVolume(volume);
}

PooledAudioSource* AudioService::Play(AudioSampleID id, float delay, SampleCallback callbackWhenDone,
                                      bool autoCleanup) {
  // The callback is moved on the sampler branch alone; without a sampler it is dropped and never
  // called.
  return sampler ? sampler->Play(id, delay, std::move(callbackWhenDone), autoCleanup) : nullptr;
}

PooledAudioSource* AudioService::Play(AudioSampleID id, engine::Vector3 worldPosition, float delay,
                                      SampleCallback callbackWhenDone, bool autoCleanup) {
  return sampler ? sampler->Play(id, worldPosition, delay, std::move(callbackWhenDone), autoCleanup) : nullptr;
}

PooledAudioSource* AudioService::PlayLooping(AudioSampleID id, float delay) {
  return sampler ? sampler->PlayLooping(id, delay) : nullptr;
}

PooledAudioSource* AudioService::PlayLooping(AudioSampleID id, engine::Vector3 worldPosition, float delay) {
  return sampler ? sampler->PlayLooping(id, worldPosition, delay) : nullptr;
}

void AudioService::SetMusicEnabled(bool enabled) {
  if (music) music->SetEnabled(enabled);
}

void AudioService::SetMusicVolume(float volume) {
  if (music) music->SetVolume(volume);
}

void AudioService::MusicStart(AudioMusicID song) {
  if (music) music->Play(song);
}

void AudioService::MusicPause(bool paused) {
  if (music) music->Pause(paused);
}

void AudioService::MusicStop() {
  if (music) music->Stop();
}

void AudioService::MusicStart(PlaylistID playlist) {
  if (music) music->Play(playlist);
}

void AudioService::MusicStart(Playlist& playlist) {
  if (music) music->Play(playlist);
}

void AudioServiceSettings::Initialize(AudioService& owner) {
  service = &owner;
  samples.library.Initialize(samples.categories);
  music.library.Initialize();
}

}  // namespace ZK::Audio
