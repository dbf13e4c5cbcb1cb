/*
 * Forwards static play calls for samples, songs and playlists to one cached audio service, which
 * Service looks up on demand.
 */
#include "presentation/audio/AudioSamplesExtension.h"

#include "core/lifecycle/Core.h"

namespace ZK::Audio {

IAudioService* AudioSamplesExtension::Service() {
  // Asked only of a running core, so a game without one logs nothing.
  if (!service_ && Core::Instance()) service_ = Core::GetService<IAudioService>();
  // A failed lookup is not remembered, so the next call tries again.
  return service_;
}

PooledAudioSource* AudioSamplesExtension::Play(AudioSampleID id, float delay, SampleCallback callbackWhenDone,
                                               bool autoCleanup) {
  IAudioService* service = Service();
  // Without a service the callback is dropped and never runs, so callers cannot count on it for
  // cleanup.
  return service ? service->Play(id, delay, std::move(callbackWhenDone), autoCleanup) : nullptr;
}

PooledAudioSource* AudioSamplesExtension::PlayLooping(AudioSampleID id, float delay) {
  IAudioService* service = Service();
  return service ? service->PlayLooping(id, delay) : nullptr;
}

void AudioMusicExtension::Play(AudioMusicID song) {
  // A song asked for before a service is found is not queued; it has to be requested again.
  if (IAudioService* service = AudioSamplesExtension::Service()) service->MusicStart(song);
}

void AudioMusicExtension::Play(PlaylistID playlist) {
  if (IAudioService* service = AudioSamplesExtension::Service()) service->MusicStart(playlist);
}

void AudioMusicExtension::Play(Playlist& playlist) {
  if (IAudioService* service = AudioSamplesExtension::Service()) service->MusicStart(playlist);
}

}  // namespace ZK::Audio
