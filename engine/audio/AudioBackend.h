#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/AudioMixer.h"

namespace engine {

class AudioClip;

// One call made to a back end, as the null back end records it.
struct AudioCall {
  enum class Op { CreateVoice, DestroyVoice, SetClip, SetVolume, SetPitch, SetLoop, Play, Stop, Pause, UnPause };

  double time = 0.0;       // the engine's clock (Time::realtimeSinceStartup)
  double audioTime = 0.0;  // the back end's audio clock
  Op op = Op::Play;
  int voice = -1;
  double value = 0.0;  // volume, pitch, loop (0/1) or the start time of a play
  const AudioClip* clip = nullptr;
};
ENGINE_ENUM_NAMES(AudioCall::Op, CreateVoice, DestroyVoice, SetClip, SetVolume, SetPitch, SetLoop, Play, Stop, Pause,
                  UnPause)

// Where audio sources play. Every back end mixes with the same software
// mixer; they differ in who drains it: a sound device (the SDL back end,
// on its own thread) or nobody (the null back end, which moves the audio
// clock on with the frames and records the calls). Main thread only, but
// for the mixer, which the device thread shares.
class AudioBackend {
 public:
  explicit AudioBackend(int outputRate = 44100) : mixer_(outputRate) {}
  virtual ~AudioBackend() = default;
  AudioBackend(const AudioBackend&) = delete;
  AudioBackend& operator=(const AudioBackend&) = delete;

  virtual const char* name() const = 0;
  // Whether voices need their clips' samples; a back end that plays nothing
  // keeps time by the clips' lengths alone.
  virtual bool PlaysSamples() const { return true; }
  // Called once a frame with its unscaled delta.
  virtual void Update(double /*unscaledDelta*/) {}

  // Seconds of the audio clock: what delayed plays are scheduled on.
  double audioTime() const { return mixer_.Time(); }
  AudioMixer& mixer() { return mixer_; }
  const AudioMixer& mixer() const { return mixer_; }

  int CreateVoice();
  void DestroyVoice(int voice);
  void SetClip(int voice, const AudioClip* clip);
  void SetVolume(int voice, float volume);
  void SetPitch(int voice, float pitch);
  void SetLoop(int voice, bool loop);
  // At audio time `startTime` (at once when passed).
  void Play(int voice, double startTime);
  void Stop(int voice);
  void Pause(int voice, bool paused);
  bool IsPlaying(int voice) const { return mixer_.IsPlaying(voice); }
  bool IsPaused(int voice) const { return mixer_.IsPaused(voice); }
  double Position(int voice) const { return mixer_.Position(voice); }

 protected:
  virtual void Record(const AudioCall& /*call*/) {}
  // The whole frames of sound a frame of `unscaledDelta` seconds holds, the
  // fraction carried to the next frame (for back ends on the engine's clock).
  int FramesFor(double unscaledDelta);

 private:
  void Note(AudioCall::Op op, int voice, double value, const AudioClip* clip = nullptr);

  AudioMixer mixer_;
  double carry_ = 0.0;
};

// The back end of headless runs and tests: nothing is heard; the audio
// clock follows the engine's frames; every call is kept, with its times,
// in a ring of the latest `capacity` calls (it never grows past that, so a
// long run costs nothing).
class NullAudioBackend : public AudioBackend {
 public:
  explicit NullAudioBackend(std::size_t capacity = 4096);

  const char* name() const override { return "null"; }
  bool PlaysSamples() const override { return false; }
  void Update(double unscaledDelta) override;

  // The kept calls, oldest first.
  std::vector<AudioCall> Calls() const;
  // Calls made since start, those that fell out of the ring included.
  std::uint64_t callCount() const { return count_; }
  void ClearCalls();

 protected:
  void Record(const AudioCall& call) override;

 private:
  std::vector<AudioCall> ring_;
  std::uint64_t count_ = 0;
};

}  // namespace engine
