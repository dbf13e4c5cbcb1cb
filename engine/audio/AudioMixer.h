#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/PeakLimiter.h"

namespace engine {

// The software mixer behind every audio back end: voices that play clips
// with a volume, a pitch (a speed factor: 2 an octave up and twice as fast,
// 0 holds the clip where it is, negative plays it backwards from its end),
// looping, a start at a given audio time, pause and stop. The audio clock
// is the count of frames mixed; a device thread mixes while the main thread
// changes voices, so every member locks.
class AudioMixer {
 public:
  explicit AudioMixer(int outputRate = 44100);
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  int outputRate() const { return outputRate_; }
  // Changes the rate the clock counts in; meant for before the first mix.
  void SetOutputRate(int rate);

  // Ids are reused after DestroyVoice.
  int CreateVoice();
  void DestroyVoice(int voice);
  void SetClip(int voice, AudioClip::Samples samples, int clipRate);
  // A clip of `frames` samples; without `samples` the voice keeps time and
  // ends as the clip would, silently (a back end that plays nothing).
  void SetClip(int voice, AudioClip::Samples samples, std::int64_t frames, int clipRate);
  void SetVolume(int voice, float volume);
  void SetPitch(int voice, float pitch);
  void SetLoop(int voice, bool loop);
  // Starts from the clip's start (its end for a negative pitch) at audio
  // time `startTime`, or at once when that time has passed.
  void Play(int voice, double startTime);
  void Stop(int voice);
  void Pause(int voice, bool paused);
  // Started and not yet ended or stopped, waiting for its start included;
  // false while paused.
  bool IsPlaying(int voice) const;
  bool IsPaused(int voice) const;
  // Seconds into the clip.
  double Position(int voice) const;

  // Seconds of audio mixed since the mixer was made.
  double Time() const;
  void SetMasterVolume(float volume);
  float masterVolume() const;

  // Mixes the next `frames` stereo frames (left, right interleaved) into
  // `out`, overwriting it, and advances the clock. The master limiter keeps
  // every sample below its ceiling, so nothing clips.
  void Mix(float* out, int frames);
  // Advances the clock and every voice by `frames` without output (a device
  // that plays nothing).
  void Advance(int frames);
  // Mixed samples as signed 16-bit, full scale at 1.
  static void ToPcm16(const float* in, std::int16_t* out, int samples);

  int voiceCount() const;
  int playingVoiceCount() const;

 private:
  struct Voice {
    AudioClip::Samples samples;
    std::int64_t frames = 0;
    int clipRate = 44100;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool used = false;
    bool playing = false;
    bool paused = false;
    std::int64_t startFrame = 0;
    double position = 0.0;  // in clip samples
  };

  Voice* Find(int voice);
  const Voice* Find(int voice) const;
  void Run(Voice& v, float* out, int frames);
  // Whether the voice is still playing once its position is put back in range.
  bool Wrap(Voice& v) const;

  // The sound device's thread mixes while the game's sets voices up: each
  // call takes the lock, a few times a frame and uncontended headless.
  mutable std::mutex mutex_;
  std::vector<Voice> voices_;
  std::vector<int> freeIds_;
  std::int64_t clock_ = 0;
  int outputRate_;
  float master_ = 1.0f;
  PeakLimiter limiter_;
};

}  // namespace engine
