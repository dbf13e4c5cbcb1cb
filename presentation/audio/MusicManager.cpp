/*
 * Loops menu or gameplay music on two sources and fades between them when the track changes. The
 * play calls end in PlayNext, which refuses a missing or repeated clip, loads the spare source and
 * starts one Fade that moves both volumes. The kind of music is recorded in state_ once PlayNext
 * has accepted a clip, and Mute resets it. Initialize must claim the single instance before it
 * sets up the sources.
 */
#include "presentation/audio/MusicManager.h"

#include "core/util/Port.h"
#include "engine/loop/Time.h"
#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "presentation/audio/AudioPorts.h"

namespace flipride {

// Copies the configuration only; the current source, the state and the running fade are not
// carried over.
MusicManager::MusicManager(const MusicManager& other)
    : OrderedBehaviour(other),
      SingletonInstance<MusicManager>(other),
      sourceA(other.sourceA),
      sourceB(other.sourceB),
      maxVolume(other.maxVolume),
      fadeTime(other.fadeTime),
      fadeCurve(other.fadeCurve),
      menuMusic(other.menuMusic),
      gameplayMusic(other.gameplayMusic) {}

void MusicManager::RemapReferences(const engine::CloneContext& context) {
  sourceA = context.Remap(sourceA);
  sourceB = context.Remap(sourceB);
}

void MusicManager::OnDestroy() { ReleaseInstance(this); }

void MusicManager::Initialize() {
  // The music outlives scene loads; a manager of a scene loaded again
  // leaves the running one alone.
  if (!ClaimPersistentInstance(this)) return;
  // Nothing plays yet; naming A as current sends the first track to B.
  currentSource_ = sourceA;
  for (engine::AudioSource* s : {sourceA.Get(), sourceB.Get()}) {
    if (s) s->SetLoop(true);
  }
}

void MusicManager::PlayMenuMusic(bool newRandomTrack) { PlayFrom(MusicState::MenuMusic, menuMusic, newRandomTrack); }

void MusicManager::PlayGameMusic(bool newRandomTrack) {
  PlayFrom(MusicState::GameMusic, gameplayMusic, newRandomTrack);
}

void MusicManager::PlayGameMusic(bool newRandomTrack, engine::AudioClip* track) {
  if (!track) {
    PlayGameMusic(newRandomTrack);
    return;
  }
  const engine::AudioSource* current = currentSource_.Get();
  if (state_ == MusicState::GameMusic && current && current->clip.Get() == track) return;
  if (PlayNext(track)) state_ = MusicState::GameMusic;
}

void MusicManager::PlayFrom(MusicState wanted, const std::vector<engine::Ref<engine::AudioClip>>& list,
                            bool newRandomTrack) {
  if (state_ == wanted && !newRandomTrack) return;
  if (list.empty()) return;
  // The result indexes the list directly, so Range must exclude its upper bound: three clips need
  // 0, 1 or 2.
  const auto pick = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())));
  // A refusal, such as a random pick that is already the current clip, leaves state_ as it was.
  if (PlayNext(list[pick].Get())) state_ = wanted;
}

bool MusicManager::PlayNext(engine::AudioClip* clip) {
  engine::AudioSource* current = currentSource_.Get();
  if (!GameAudioSwitchOn() || !current || !clip || current->clip.Get() == clip) return false;
  engine::AudioSource* next = current == sourceA.Get() ? sourceB.Get() : sourceA.Get();
  if (!next) return false;
  next->SetVolume(0.0f);
  next->SetClip(clip);
  if (audioFade_) StopRoutine(audioFade_);
  // Started before currentSource_ moves on, since that still names the source to fade out.
  audioFade_ = StartRoutine(Fade(currentSource_, engine::Ref<engine::AudioSource>(next)));
  currentSource_ = next;
  return true;
}

// On unscaled time: the music fades on while the game is paused.
engine::Routine MusicManager::Fade(engine::Ref<engine::AudioSource> from, engine::Ref<engine::AudioSource> to) {
  float timer = fadeTime;
  // A fade-in that was cut short fades out from the level it had reached.
  const float fromStart = from ? from->volume : 0.0f;
  if (to && !to->isPlaying()) to->Play();
  while (timer > 0.0f) {
    // Falls from 1 towards 0. With a fadeTime of 2 and 0.5 left, t is 0.25: the incoming source
    // follows the curve at 0.75 and the outgoing one at 0.25. A zero fadeTime skips the loop and
    // so this division.
    const float t = timer / fadeTime;
    if (to) to->SetVolume(fadeCurve.Evaluate(1.0f - t) * maxVolume);
    if (from) from->SetVolume(fadeCurve.Evaluate(t) * fromStart);
    timer -= engine::Time::unscaledDeltaTime();
    co_await engine::NextFrame{};
  }
  if (to) to->SetVolume(maxVolume);
  if (from) {
    from->SetVolume(0.0f);
    from->Stop();
  }
  audioFade_.Reset();
}

void MusicManager::Mute() {
  for (engine::AudioSource* s : {sourceA.Get(), sourceB.Get()}) {
    if (!s) continue;
    if (s->isPlaying()) s->Stop();
    // Without a clip here, PlayNext can accept the same track again later.
    s->SetClip(nullptr);
  }
  state_ = MusicState::Stopped;
  OnMusicMuteStateChanged.Raise(true);
}

// Starts no music itself; after a Mute, state_ is Stopped, so the next play request is not taken
// for a repeat.
void MusicManager::Unmute() { OnMusicMuteStateChanged.Raise(false); }

}  // namespace flipride
