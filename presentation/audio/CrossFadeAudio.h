#pragma once

#include <functional>

#include "core/events/EventAction.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"

namespace ZK::Audio {

// The music player object: two sources, the active one and the other, and
// a cross-fade from one to the other when the song changes. Fades run on
// unscaled frame time (they go on in a paused game); the waits of the
// cross-fade and the song-completion timer run on scaled time.
class CrossFadeAudio : public engine::Component {
 public:
  using GetVolume = std::function<float()>;

  engine::Ref<engine::AudioSource> sourceA;
  engine::Ref<engine::AudioSource> sourceB;
  bool currentIsSourceA = false;
  float targetVolume = 1.0f;
  // Raised the fade time before a song would end.
  EventAction songNearingCompletion;

  template <class V>
  void Fields(V& v) {
    v("sourceA", sourceA);
    v("sourceB", sourceB);
  }

  CrossFadeAudio() = default;
  CrossFadeAudio(const CrossFadeAudio& other)
      : engine::Component(other), sourceA(other.sourceA), sourceB(other.sourceB) {}
  void RemapReferences(const engine::CloneContext& context) override {
    sourceA = context.Remap(sourceA);
    sourceB = context.Remap(sourceB);
  }

  engine::AudioSource* SourceActive() const { return (currentIsSourceA ? sourceA : sourceB).Get(); }
  engine::AudioSource* SourceOther() const { return (currentIsSourceA ? sourceB : sourceA).Get(); }
  bool IsCrossFading() const { return static_cast<bool>(crossFading); }
  bool IdenticalSources() const { return sourceA.Get() == sourceB.Get(); }
  bool IsPlaying() const;
  float Volume() const { return targetVolume; }
  // The target, and the active source at the global factor times it.
  void SetVolume(float volume);
  float GlobalVolume() const { return globalVolume ? globalVolume() : 1.0f; }
  const GetVolume& GlobalVolumeFunction() const { return globalVolume; }
  void SetGlobalVolumeFunction(GetVolume function) { globalVolume = std::move(function); }

  void PlayCrossFade(engine::AudioClip* clip, float volume, float fadeTime, float delayBetweenSongs);
  // Both sources stopped and emptied; running fades and the completion
  // timer are left alone.
  void Stop();
  void SetLooping(bool loop);
  // Ends a running cross-fade, then pauses the active source or plays it.
  void SetPause(bool pause);
  void InitializeSources();
  void SwapSources() { currentIsSourceA = !currentIsSourceA; }
  void StopCrossFade();

 private:
  void PlaySong(engine::AudioClip* clip, float fadeTime, float delayBetweenSongs);
  void StopPlayback(engine::AudioSource* source);
  engine::Routine CrossFade(float fadeTime, float delayBetweenSongs);
  engine::Routine FadeOutRoutine(engine::Ref<engine::AudioSource> source, float duration);
  engine::Routine FadeInRoutine(engine::Ref<engine::AudioSource> source, float duration);
  engine::Routine TrackSongEnd(float seconds);

  GetVolume globalVolume = [] { return 1.0f; };
  engine::RoutineHandle crossFading;
  engine::RoutineHandle trackingSongEndCallback;
};

}  // namespace ZK::Audio
