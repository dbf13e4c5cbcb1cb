/*
 * Plays one sample at a time on an engine audio source lent out by a controller. Initialize must
 * bind a controller first; until then, and after OnDestroy, plays are refused. One-shots and loops
 * both go through BasicPlay, but a one-shot also starts a timer routine that ends in Release,
 * which hands the object back through the controller. Fades run as a separate routine on the same
 * source's volume, and Release ends them too.
 */
#include "presentation/audio/PooledAudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/platform/Log.h"

namespace ZK::Audio {

void PooledAudioSource::OnDestroy() { isInitialized = false; }

// A null owner leaves the source uninitialised, so later plays return false. The callback delay is
// read once here; a controller that changes it has to initialise the source again.
void PooledAudioSource::Initialize(IPooledAudioController* owner) {
  controller = owner;
  callbackDelay = owner ? owner->CallbackDelay() : 0.0f;
  isInitialized = owner != nullptr;
}

bool PooledAudioSource::Play(const AudioSample& sample, float delay, SampleCallback callback, bool autoCleanup) {
  const engine::Vector3 at = controller ? controller->DefaultPosition() : engine::Vector3{0.0f, 0.0f, 0.0f};
  return Play(sample, at, delay, std::move(callback), autoCleanup);
}

bool PooledAudioSource::Play(const AudioSample& sample, engine::Vector3 worldPosition, float delay,
                             SampleCallback callback, bool autoCleanup) {
  if (!isInitialized || !source) {
    engine::Debug::LogWarning("[PooledAudioSource] was called without being initialized (or after it was destroyed)",
                              this);
    return false;
  }
  // The source may still be set to loop from an earlier use.
  SetLooping(false);
  BasicPlay(sample, worldPosition, delay, std::move(callback));
  // The timer of an earlier play would otherwise run out in the middle of this sound and release
  // it.
  if (releaseRoutine) StopRoutine(releaseRoutine);
  const engine::AudioSource& s = *source;
  const float clipLength = s.clip ? s.clip->length() : 0.0f;
  // Pitch scales playback speed, so a 3 s clip at pitch 1.5 lasts 2 s; with a callback delay of
  // 0.2 and a start delay of 0.5 the release comes after 2.7 s. Pitch 0 counts as no play time,
  // which avoids dividing by zero.
  const float playTime = s.pitch != 0.0f ? clipLength / std::abs(s.pitch) : 0.0f;
  releaseRoutine = StartRoutine(ReleaseAfter(playTime + callbackDelay + delay, autoCleanup));
  return true;
}

bool PooledAudioSource::PlayLooping(const AudioSample& sample, engine::Vector3 worldPosition, float delay) {
  if (!isInitialized || !source) {
    engine::Debug::LogWarning("[PooledAudioSource] was called without being initialized (or after it was destroyed)",
                              this);
    return false;
  }
  SetLooping(true);
  BasicPlay(sample, worldPosition, delay, nullptr);
  return true;
}

void PooledAudioSource::BasicPlay(const AudioSample& sample, engine::Vector3 worldPosition, float delay,
                                  SampleCallback callback) {
  gameObject()->SetActive(true);
  ++playCount_;
  callbackOnStop = std::move(callback);
  engine::AudioSource& s = *source;
  s.transform()->SetPosition(worldPosition);
  const float pitch = sample.pitchRange.GetRandom();
  // With samples switched off the sound still runs, at volume 0, so its timer and callback work as
  // usual. Otherwise a random 0.5 under a global volume of 0.8 gives 0.4, which FadeIn later uses
  // as its end value.
  targetVolume =
      controller && controller->SamplesEnabled() ? sample.volumeRange.GetRandom() * controller->GlobalVolume() : 0.0f;
  s.SetPitch(pitch);
  s.SetVolume(targetVolume);
  s.SetClip(sample.clip.Get());
  if (delay > 0.0f) {
    s.PlayDelayed(delay);
  } else {
    s.Play();
  }
}

engine::Routine PooledAudioSource::ReleaseAfter(float seconds, bool autoCleanup) {
  co_await engine::WaitForSeconds{seconds};
  // The handle is dropped first because Release stops whatever routine it holds, and that would be
  // this one, still running.
  releaseRoutine.Reset();
  Release(autoCleanup);
}

void PooledAudioSource::StopFade() {
  if (fadeRoutine) StopRoutine(fadeRoutine);
  fadeRoutine.Reset();
  isFading_ = false;
}

void PooledAudioSource::Release(bool autoCleanup) {
  StopFade();
  if (releaseRoutine) StopRoutine(releaseRoutine);
  releaseRoutine.Reset();
  if (source) source->Stop();
  // Kept aside first: the callback may play this source again.
  SampleCallback callback = callbackOnStop;
  if (callback) callback();
  if (!autoCleanup) return;
  if (source) source->SetClip(nullptr);
  callbackOnStop = nullptr;
  if (controller) controller->ReleaseSource(this);
}

void PooledAudioSource::StopLooping() {
  if (source && source->loop) Release(true);
}

void PooledAudioSource::SetLooping(bool loop) {
  if (source) source->SetLoop(loop);
}

void PooledAudioSource::PauseLooping(bool shouldPause) {
  if (!source || !source->loop) return;
  if (shouldPause && source->isPlaying()) {
    source->Pause();
  } else {
    source->UnPause();
  }
}

// Replaces a running fade, whose callback then does not run. On an inactive object or without a
// source no fade starts and callbackOnDone is dropped.
PooledAudioSource* PooledAudioSource::FadeIn(float duration, bool startMute, SampleCallback callbackOnDone) {
  StopFade();
  if (!source || !isActiveAndEnabled()) return this;
  isFading_ = true;
  fadeRoutine =
      StartRoutine(Fade(duration, startMute ? 0.0f : source->volume, targetVolume, std::move(callbackOnDone)));
  return this;
}

PooledAudioSource* PooledAudioSource::FadeOut(float duration, SampleCallback callbackOnDone) {
  StopFade();
  if (!source || !isActiveAndEnabled()) return this;
  isFading_ = true;
  fadeRoutine = StartRoutine(Fade(duration, source->volume, 0.0f, std::move(callbackOnDone)));
  return this;
}

engine::Routine PooledAudioSource::Fade(float duration, float from, float to, SampleCallback done) {
  float t = 0.0f;
  while (true) {
    // Tested before t advances, so the end value is held for one frame before the callback. With a
    // duration of 1 s and frames of 0.5 s, t goes 0.5, 1.0, and the third pass finishes; a
    // duration of 0 reaches the end value on the first pass.
    const bool reached = t >= 1.0f;
    t += duration > 0.0f ? engine::Time::deltaTime() / duration : 1.0f;
    if (source) source->SetVolume(from + std::clamp(t, 0.0f, 1.0f) * (to - from));
    if (reached) break;
    co_await engine::NextFrame{};
  }
  // State is cleared before the callback so that it can start a new fade on this source without
  // stopping this routine or having its own state overwritten.
  fadeRoutine.Reset();
  isFading_ = false;
  if (done) done();
}

}  // namespace ZK::Audio
