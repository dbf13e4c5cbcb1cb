/*
 * Drives one back-end voice from a component's settings. Voice() makes the voice on first use and
 * again once the back end has been replaced, then Apply() sends it the stored fields. The setters
 * store a value and forward it, while Play and PlayDelayed both lead to PlayScheduled, which
 * checks that the source is active.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/platform/Log.h"

namespace engine {

// Copies the settings but not voice_, so a copy makes its own voice instead of sharing the
// original's.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      clip(other.clip),
      volume(other.volume),
      pitch(other.pitch),
      loop(other.loop),
      playOnAwake(other.playOnAwake) {}

int AudioSource::Voice() const {
  // Fetched before the generation is read, because backend() may install a fresh back end and
  // raise that number.
  AudioBackend& backend = AudioSystem::backend();
  if (voice_ < 0 || generation_ != AudioSystem::generation()) {
    voice_ = backend.CreateVoice();
    generation_ = AudioSystem::generation();
    Apply();
  }
  return voice_;
}

void AudioSource::Apply() const {
  AudioBackend& backend = AudioSystem::backend();
  backend.SetClip(voice_, clip.Get());
  backend.SetVolume(voice_, volume);
  backend.SetPitch(voice_, pitch);
  backend.SetLoop(voice_, loop);
}

void AudioSource::OnEnable() {
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
  // Calling Voice() here could make a new voice only to stop it, so a voice from an earlier back
  // end is left alone.
  if (voice_ >= 0 && generation_ == AudioSystem::generation()) AudioSystem::backend().Stop(voice_);
}

void AudioSource::OnDestroy() {
  if (voice_ >= 0 && generation_ == AudioSystem::generation()) AudioSystem::backend().DestroyVoice(voice_);
  voice_ = -1;
}

void AudioSource::SetClip(AudioClip* value) {
  // Stored first: if Voice() has to make a voice, Apply() then already sends the new value.
  clip = value;
  AudioSystem::backend().SetClip(Voice(), value);
}

void AudioSource::SetVolume(float value) {
  volume = std::max(value, 0.0f);
  AudioSystem::backend().SetVolume(Voice(), volume);
}

void AudioSource::SetPitch(float value) {
  pitch = value;
  AudioSystem::backend().SetPitch(Voice(), pitch);
}

void AudioSource::SetLoop(bool value) {
  loop = value;
  AudioSystem::backend().SetLoop(Voice(), loop);
}

void AudioSource::Play() { PlayScheduled(AudioSystem::audioTime()); }

void AudioSource::PlayDelayed(float delay) { PlayScheduled(AudioSystem::audioTime() + std::max(delay, 0.0f)); }

void AudioSource::PlayScheduled(double at) {
  if (!isActiveAndEnabled()) {
    Debug::LogWarning("Can not play a disabled audio source", this);
    return;
  }
  const int v = Voice();
  // The clip on the voice may have been replaced through the field.
  Apply();
  AudioSystem::backend().Play(v, at);
}

void AudioSource::Stop() {
  // A source without a voice has nothing to stop, and the check keeps Voice() from making one.
  if (voice_ >= 0) AudioSystem::backend().Stop(Voice());
}

void AudioSource::Pause() {
  if (voice_ >= 0) AudioSystem::backend().Pause(Voice(), true);
}

void AudioSource::UnPause() {
  if (voice_ >= 0) AudioSystem::backend().Pause(Voice(), false);
}

bool AudioSource::isPlaying() const { return voice_ >= 0 && AudioSystem::backend().IsPlaying(Voice()); }

bool AudioSource::isPaused() const { return voice_ >= 0 && AudioSystem::backend().IsPaused(Voice()); }

float AudioSource::time() const {
  return voice_ >= 0 ? static_cast<float>(AudioSystem::backend().Position(Voice())) : 0.0f;
}

}  // namespace engine
