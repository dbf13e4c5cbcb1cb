#pragma once

#include "engine/asset/Fields.h"
#include "engine/audio/AudioClip.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {

// Plays one clip at a time on the process's audio back end. Its settings
// (clip, volume, pitch, loop) go to the back end when set; playback stops
// when the source is disabled or its object goes inactive, and a disabled
// source refuses to play (with a warning). Positions are not spatialised:
// the game's sound is flat stereo.
class AudioSource : public Component {
 public:
  Ref<AudioClip> clip;
  float volume = 1.0f;
  // A speed factor: 0 holds the clip, negative plays it backwards.
  float pitch = 1.0f;
  bool loop = false;
  bool playOnAwake = false;

  template <class V>
  void Fields(V& v) {
    v("clip", clip);
    v("volume", volume, FieldFlags::NonNegative);
    v("pitch", pitch);
    v("loop", loop);
    v("playOnAwake", playOnAwake);
  }

  AudioSource() = default;
  AudioSource(const AudioSource& other);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void SetClip(AudioClip* value);
  void SetVolume(float value);
  void SetPitch(float value);
  void SetLoop(bool value);

  void Play();
  // After `delay` seconds of audio time.
  void PlayDelayed(float delay);
  // At audio time `time` (AudioSystem::audioTime()).
  void PlayScheduled(double time);
  void Stop();
  void Pause();
  void UnPause();

  // Playing or waiting for a scheduled start; false while paused.
  bool isPlaying() const;
  bool isPaused() const;
  // Seconds into the clip.
  float time() const;

 private:
  // The voice on the current back end, made on first use.
  int Voice() const;
  void Apply() const;

  mutable int voice_ = -1;
  mutable unsigned generation_ = 0;
};

}  // namespace engine
