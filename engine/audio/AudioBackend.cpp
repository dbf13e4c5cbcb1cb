/*
 * Passes voice commands on to the shared software mixer and reports each to the Record hook with
 * both clocks' times. The null back end keeps those reports in a ring and moves the mixer's clock
 * on by frame time, since no device drains it.
 */
#include "engine/audio/AudioBackend.h"

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/loop/Time.h"

namespace engine {

void AudioBackend::Note(AudioCall::Op op, int voice, double value, const AudioClip* clip) {
  AudioCall call;
  call.time = Time::realtimeSinceStartupAsDouble();
  call.audioTime = audioTime();
  call.op = op;
  call.voice = voice;
  call.value = value;
  call.clip = clip;
  Record(call);
}

int AudioBackend::CreateVoice() {
  const int voice = mixer_.CreateVoice();
  // Noted after the mixer call, unlike the other commands, because the id is not known before.
  Note(AudioCall::Op::CreateVoice, voice, 0.0);
  return voice;
}

void AudioBackend::DestroyVoice(int voice) {
  Note(AudioCall::Op::DestroyVoice, voice, 0.0);
  mixer_.DestroyVoice(voice);
}

void AudioBackend::SetClip(int voice, const AudioClip* clip) {
  Note(AudioCall::Op::SetClip, voice, clip ? clip->length() : 0.0, clip);
  if (clip) {
    // Asking for data() may render the whole clip, so a silent back end passes null and lets the
    // frame count and rate keep time.
    mixer_.SetClip(voice, PlaysSamples() ? clip->data() : nullptr, clip->samples(), clip->frequency());
  } else {
    mixer_.SetClip(voice, nullptr, 0);
  }
}

void AudioBackend::SetVolume(int voice, float volume) {
  // The record holds the volume as requested; the mixer clamps negative values afterwards.
  Note(AudioCall::Op::SetVolume, voice, volume);
  mixer_.SetVolume(voice, volume);
}

void AudioBackend::SetPitch(int voice, float pitch) {
  Note(AudioCall::Op::SetPitch, voice, pitch);
  mixer_.SetPitch(voice, pitch);
}

void AudioBackend::SetLoop(int voice, bool loop) {
  Note(AudioCall::Op::SetLoop, voice, loop ? 1.0 : 0.0);
  mixer_.SetLoop(voice, loop);
}

void AudioBackend::Play(int voice, double startTime) {
  Note(AudioCall::Op::Play, voice, startTime);
  mixer_.Play(voice, startTime);
}

void AudioBackend::Stop(int voice) {
  Note(AudioCall::Op::Stop, voice, 0.0);
  mixer_.Stop(voice);
}

void AudioBackend::Pause(int voice, bool paused) {
  Note(paused ? AudioCall::Op::Pause : AudioCall::Op::UnPause, voice, 0.0);
  mixer_.Pause(voice, paused);
}

// At least one slot, since Record and Calls take the count modulo the ring size.
NullAudioBackend::NullAudioBackend(std::size_t capacity) { ring_.resize(capacity > 0 ? capacity : 1); }

int AudioBackend::FramesFor(double unscaledDelta) {
  // Written as a negated test so that NaN also yields 0 and never reaches carry_.
  if (!(unscaledDelta > 0.0)) return 0;
  // At 44100 Hz a delta of 0.0125 s is 551.25 frames: three calls return 551, and the fourth
  // returns 552 as the quarters add up.
  carry_ += unscaledDelta * mixer_.outputRate();
  const double whole = std::floor(carry_);
  carry_ -= whole;
  return static_cast<int>(whole);
}

void NullAudioBackend::Update(double unscaledDelta) {
  if (const int frames = FramesFor(unscaledDelta); frames > 0) mixer().Advance(frames);
}

void NullAudioBackend::Record(const AudioCall& call) {
  ring_[static_cast<std::size_t>(count_ % ring_.size())] = call;
  ++count_;
}

std::vector<AudioCall> NullAudioBackend::Calls() const {
  std::vector<AudioCall> out;
  const std::uint64_t kept = std::min<std::uint64_t>(count_, ring_.size());
  out.reserve(static_cast<std::size_t>(kept));
  // With 4 slots and 6 calls, i runs from 2 to 5 and reads slots 2, 3, 0, 1, which is oldest
  // first.
  for (std::uint64_t i = count_ - kept; i < count_; ++i)
    out.push_back(ring_[static_cast<std::size_t>(i % ring_.size())]);
  return out;
}

// Old entries stay in the ring but are out of reach, as Calls() reads no more than count_ of them.
void NullAudioBackend::ClearCalls() { count_ = 0; }

}  // namespace engine
