/*
 * Mixes voices into stereo blocks and counts frames as the audio clock. Control calls change a
 * voice's state under the mutex; Mix or Advance later takes the same mutex, runs each voice
 * through Run for one block and then moves the clock. Both share Run and Wrap, so a silent voice
 * follows the same start, loop and end rules as an audible one. A voice id is an index into
 * voices_, and calls with an unknown id do nothing or return a default.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioMixer::AudioMixer(int outputRate) : outputRate_(outputRate > 0 ? outputRate : 44100) {}

void AudioMixer::SetOutputRate(int rate) {
  std::lock_guard lock(mutex_);
  // clock_ is not rescaled: 44100 counted frames are 1 s at 44100 Hz but 0.5 s at 88200 Hz.
  if (rate > 0) outputRate_ = rate;
}

int AudioMixer::CreateVoice() {
  std::lock_guard lock(mutex_);
  int id;
  // The id freed last is handed out first, so an id kept after DestroyVoice may come to address
  // someone else's voice.
  if (!freeIds_.empty()) {
    id = freeIds_.back();
    freeIds_.pop_back();
  } else {
    id = static_cast<int>(voices_.size());
    voices_.emplace_back();
  }
  voices_[static_cast<std::size_t>(id)] = Voice{};
  voices_[static_cast<std::size_t>(id)].used = true;
  return id;
}

void AudioMixer::DestroyVoice(int voice) {
  std::lock_guard lock(mutex_);
  Voice* v = Find(voice);
  if (!v) return;
  *v = Voice{};
  // The reset above cleared `used`, so destroying the same id again finds nothing and cannot list
  // it twice.
  freeIds_.push_back(voice);
}

// Call with mutex_ held; it does not lock, as the mutex is not recursive. The pointer is good only
// under that lock, since CreateVoice may grow the vector.
AudioMixer::Voice* AudioMixer::Find(int voice) {
  if (voice < 0 || voice >= static_cast<int>(voices_.size())) return nullptr;
  Voice& v = voices_[static_cast<std::size_t>(voice)];
  return v.used ? &v : nullptr;
}

const AudioMixer::Voice* AudioMixer::Find(int voice) const { return const_cast<AudioMixer*>(this)->Find(voice); }

void AudioMixer::SetClip(int voice, AudioClip::Samples samples, int clipRate) {
  // Read in its own statement, before samples is moved away. The lock is left to the other
  // overload.
  const auto frames = samples ? static_cast<std::int64_t>(samples->size()) : 0;
  SetClip(voice, std::move(samples), frames, clipRate);
}

void AudioMixer::SetClip(int voice, AudioClip::Samples samples, std::int64_t frames, int clipRate) {
  std::lock_guard lock(mutex_);
  if (Voice* v = Find(voice)) {
    // Run indexes the samples by positions below v->frames, so that count must not exceed the
    // vector's size.
    if (samples) frames = std::min(frames, static_cast<std::int64_t>(samples->size()));
    v->samples = std::move(samples);
    v->frames = std::max<std::int64_t>(frames, 0);
    v->clipRate = clipRate > 0 ? clipRate : outputRate_;
    // A new clip stops the voice; it needs another Play, which also resets the position.
    v->playing = false;
    v->paused = false;
  }
}

void AudioMixer::SetVolume(int voice, float volume) {
  std::lock_guard lock(mutex_);
  if (Voice* v = Find(voice)) v->volume = std::max(volume, 0.0f);
}

void AudioMixer::SetPitch(int voice, float pitch) {
  std::lock_guard lock(mutex_);
  if (Voice* v = Find(voice)) v->pitch = std::isfinite(pitch) ? pitch : 1.0f;
}

void AudioMixer::SetLoop(int voice, bool loop) {
  std::lock_guard lock(mutex_);
  if (Voice* v = Find(voice)) v->loop = loop;
}

void AudioMixer::Play(int voice, double startTime) {
  std::lock_guard lock(mutex_);
  Voice* v = Find(voice);
  if (!v) return;
  // Rounded up so that a voice does not start early: 0.5001 s at 44100 Hz is 22054.41, so frame
  // 22055. A time already passed becomes the current clock.
  const auto start = static_cast<std::int64_t>(std::ceil(startTime * outputRate_));
  v->startFrame = std::max(start, clock_);
  const auto size = static_cast<double>(v->frames);
  // The pitch at this moment picks the end to start from, so a backwards play needs SetPitch
  // before Play.
  v->position = v->pitch < 0.0f ? std::max(size - 1.0, 0.0) : 0.0;
  v->playing = v->frames > 0;
  v->paused = false;
}

void AudioMixer::Stop(int voice) {
  std::lock_guard lock(mutex_);
  if (Voice* v = Find(voice)) {
    v->playing = false;
    v->paused = false;
  }
}

void AudioMixer::Pause(int voice, bool paused) {
  std::lock_guard lock(mutex_);
  // Only a playing voice can be paused. `playing` stays set meanwhile, so unpausing resumes from
  // the same position.
  if (Voice* v = Find(voice)) v->paused = v->playing && paused;
}

bool AudioMixer::IsPlaying(int voice) const {
  std::lock_guard lock(mutex_);
  const Voice* v = Find(voice);
  return v && v->playing && !v->paused;
}

bool AudioMixer::IsPaused(int voice) const {
  std::lock_guard lock(mutex_);
  const Voice* v = Find(voice);
  return v && v->paused;
}

double AudioMixer::Position(int voice) const {
  std::lock_guard lock(mutex_);
  const Voice* v = Find(voice);
  return v && v->clipRate > 0 ? v->position / v->clipRate : 0.0;
}

double AudioMixer::Time() const {
  std::lock_guard lock(mutex_);
  return static_cast<double>(clock_) / outputRate_;
}

void AudioMixer::SetMasterVolume(float volume) {
  std::lock_guard lock(mutex_);
  master_ = std::max(volume, 0.0f);
}

float AudioMixer::masterVolume() const {
  std::lock_guard lock(mutex_);
  return master_;
}

int AudioMixer::voiceCount() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(voices_.size() - freeIds_.size());
}

int AudioMixer::playingVoiceCount() const {
  std::lock_guard lock(mutex_);
  // Paused voices and those waiting for their start count here too, whereas IsPlaying is false for
  // a paused one.
  return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.playing; }));
}

bool AudioMixer::Wrap(Voice& v) const {
  const auto size = static_cast<double>(v.frames);
  if (v.position >= 0.0 && v.position < size) return true;
  if (!v.loop) return false;
  // fmod keeps the sign, so for 10 frames a position of 12 becomes 2, while -3 stays -3 and the
  // next line makes it 7.
  v.position = std::fmod(v.position, size);
  if (v.position < 0.0) v.position += size;
  return true;
}

void AudioMixer::Run(Voice& v, float* out, int frames) {
  if (!v.playing || v.paused || v.frames <= 0) return;
  int begin = 0;
  if (v.startFrame > clock_) {
    // A start beyond this block leaves the voice untouched. With the clock at 1000 and 512 frames,
    // a start at 1200 gives begin 200.
    if (v.startFrame - clock_ >= frames) return;
    begin = static_cast<int>(v.startFrame - clock_);
  }
  // Clip samples per output frame: pitch 2 with a 22050 Hz clip on a 44100 Hz output steps by 1.
  const double step = static_cast<double>(v.pitch) * v.clipRate / outputRate_;
  if (step == 0.0) return;  // held in place: silent, and never ends
  if (!out || !v.samples) {
    // Without output the whole block is one jump, and Wrap then settles looping or the end.
    v.position += step * (frames - begin);
    v.playing = Wrap(v);
    return;
  }
  const std::vector<float>& s = *v.samples;
  const auto size = static_cast<std::int64_t>(s.size());
  for (int i = begin; i < frames; ++i) {
    if (!Wrap(v)) {
      v.playing = false;
      return;
    }
    const auto index = static_cast<std::int64_t>(v.position);
    const double frac = v.position - static_cast<double>(index);
    // Interpolation at the last sample blends towards the first when looping, else towards itself,
    // so it does not read past the end.
    const std::int64_t nextIndex = index + 1 < size ? index + 1 : (v.loop ? 0 : index);
    const float sample =
        static_cast<float>(s[static_cast<std::size_t>(index)] +
                           frac * (s[static_cast<std::size_t>(nextIndex)] - s[static_cast<std::size_t>(index)]));
    out[2 * i] += sample * v.volume;
    out[2 * i + 1] += sample * v.volume;
    v.position += step;
  }
  // Checked again after the last step, so a voice that ends exactly with the block is not reported
  // as playing until the next one.
  v.playing = Wrap(v);
}

void AudioMixer::Mix(float* out, int frames) {
  if (frames <= 0) return;
  std::fill(out, out + 2 * frames, 0.0f);
  std::lock_guard lock(mutex_);
  for (Voice& v : voices_) Run(v, out, frames);
  for (int i = 0; i < 2 * frames; ++i) out[i] *= master_;
  // The limiter comes after the master volume, so it acts on the final level.
  limiter_.Process(out, frames, outputRate_);
  // Moved only after the voices have run, because Run takes clock_ as the first frame of the
  // block.
  clock_ += frames;
}

void AudioMixer::Advance(int frames) {
  if (frames <= 0) return;
  std::lock_guard lock(mutex_);
  for (Voice& v : voices_) Run(v, nullptr, frames);
  clock_ += frames;
}

void AudioMixer::ToPcm16(const float* in, std::int16_t* out, int samples) {
  for (int i = 0; i < samples; ++i) {
    // Clamping first keeps the result within 16 bits: 0.5 becomes 16384, and -1 or less becomes
    // -32767. `samples` counts single values, two per stereo frame.
    out[i] = static_cast<std::int16_t>(std::lround(std::clamp(in[i], -1.0f, 1.0f) * 32767.0f));
  }
}

}  // namespace engine
