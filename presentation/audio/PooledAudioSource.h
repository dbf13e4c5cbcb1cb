#pragma once

#include <cstdint>

#include "engine/audio/AudioSource.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "presentation/audio/AudioInterfaces.h"
#include "presentation/audio/AudioSample.h"

namespace ZK::Audio {

// One pooled object with an audio source: plays a sample, releases itself
// when a one-shot has finished (on scaled time, so a paused game keeps it
// until time runs again) and fades. Callers keep it to stop loops and long
// sounds; once released it may serve another play, which `playCount()`
// tells apart.
class PooledAudioSource : public engine::Component {
 public:
  engine::Ref<engine::AudioSource> source;

  template <class V>
  void Fields(V& v) {
    v("source", source);
  }

  PooledAudioSource() = default;
  PooledAudioSource(const PooledAudioSource& other) : engine::Component(other), source(other.source) {}
  void RemapReferences(const engine::CloneContext& context) override { source = context.Remap(source); }
  void OnDestroy() override;

  void Initialize(IPooledAudioController* owner);
  bool IsInitialized() const { return isInitialized; }

  // At the controller's default position.
  bool Play(const AudioSample& sample, float delay, SampleCallback callback, bool autoCleanup);
  // False (with a warning) when the source was never initialised or its
  // object is gone.
  bool Play(const AudioSample& sample, engine::Vector3 worldPosition, float delay, SampleCallback callback,
            bool autoCleanup);
  bool PlayLooping(const AudioSample& sample, engine::Vector3 worldPosition, float delay);

  // Stops the sound, runs the stop callback and, with cleanup, goes back to
  // the pool (without, it stays taken with its clip and callback).
  void Release(bool autoCleanup);
  void Stop(bool autoCleanup) { Release(autoCleanup); }
  // Releases with cleanup, only a looping source.
  void StopLooping();
  void SetLooping(bool loop);
  // Only a looping source: pauses a playing one, else resumes.
  void PauseLooping(bool shouldPause);
  PooledAudioSource* FadeIn(float duration, bool startMute, SampleCallback callbackOnDone);
  PooledAudioSource* FadeOut(float duration, SampleCallback callbackOnDone);

  bool IsFading() const { return isFading_; }
  engine::AudioSource* Source() const { return source.Get(); }
  float targetVolume = 0.0f;
  // Plays started on this source so far.
  std::uint32_t playCount() const { return playCount_; }

 private:
  void BasicPlay(const AudioSample& sample, engine::Vector3 worldPosition, float delay, SampleCallback callback);
  void StopFade();
  engine::Routine ReleaseAfter(float seconds, bool autoCleanup);
  engine::Routine Fade(float duration, float from, float to, SampleCallback done);

  IPooledAudioController* controller = nullptr;
  float callbackDelay = 0.0f;
  bool isInitialized = false;
  SampleCallback callbackOnStop;
  engine::RoutineHandle releaseRoutine;
  engine::RoutineHandle fadeRoutine;
  bool isFading_ = false;
  std::uint32_t playCount_ = 0;
};

}  // namespace ZK::Audio
