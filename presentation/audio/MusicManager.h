#pragma once

#include <vector>

#include "core/events/EventAction.h"
#include "core/lifecycle/OrderedBehaviour.h"
#include "core/util/SingletonInstance.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/AnimationCurve.h"
#include "engine/object/Ref.h"

namespace flipride {

// The game's music: two looping sources cross-faded along a curve, a list
// of menu songs and one of run songs, and the music switch's mute and
// unmute. The first manager initialised is Instance and keeps its object
// across scene loads; a later one removes its own object.
class MusicManager : public OrderedBehaviour, public ZK::SingletonInstance<MusicManager> {
 public:
  enum class MusicState { Inactive = 0, Stopped = 1, MenuMusic = 2, GameMusic = 3 };

  engine::Ref<engine::AudioSource> sourceA;
  engine::Ref<engine::AudioSource> sourceB;
  float maxVolume = 0.8f;
  float fadeTime = 1.5f;
  engine::AnimationCurve fadeCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
  std::vector<engine::Ref<engine::AudioClip>> menuMusic;
  std::vector<engine::Ref<engine::AudioClip>> gameplayMusic;

  // true: muted.
  ZK::EventActionOf<bool> OnMusicMuteStateChanged;

  template <class V>
  void Fields(V& v) {
    v("sourceA", sourceA);
    v("sourceB", sourceB);
    v("maxVolume", maxVolume, engine::FieldFlags::NonNegative);
    v("fadeTime", fadeTime, engine::FieldFlags::NonNegative);
    v("fadeCurve", fadeCurve);
    v("menuMusic", menuMusic);
    v("gameplayMusic", gameplayMusic);
  }

  MusicManager() = default;
  MusicManager(const MusicManager& other);
  void RemapReferences(const engine::CloneContext& context) override;
  void OnDestroy() override;

  void Initialize() override;
  // A random song of the list, unless that music already plays and
  // `newRandomTrack` is false.
  void PlayMenuMusic(bool newRandomTrack);
  void PlayGameMusic(bool newRandomTrack);
  // `track` (a world's own run loop) in place of a song of the run list;
  // without one, PlayGameMusic(newRandomTrack).
  void PlayGameMusic(bool newRandomTrack, engine::AudioClip* track);
  void Mute();
  void Unmute();

  MusicState musicState() const { return state_; }
  engine::AudioSource* currentSource() const { return currentSource_.Get(); }
  bool IsFading() const { return static_cast<bool>(audioFade_); }

 private:
  void PlayFrom(MusicState wanted, const std::vector<engine::Ref<engine::AudioClip>>& list, bool newRandomTrack);
  bool PlayNext(engine::AudioClip* clip);
  engine::Routine Fade(engine::Ref<engine::AudioSource> from, engine::Ref<engine::AudioSource> to);

  engine::Ref<engine::AudioSource> currentSource_;
  engine::RoutineHandle audioFade_;
  MusicState state_ = MusicState::Inactive;
};

}  // namespace flipride
