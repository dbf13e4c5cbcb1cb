#include "presentation/audio/MusicManager.h"

#include "engine/math/Random.h"

namespace flipride {

void MusicManager::Awake() {
  // The music outlives scene loads; a manager of a scene loaded again
  // leaves the running one alone.
  ClaimPersistentInstance(this);
}

void MusicManager::OnDestroy() { ReleaseInstance(this); }

void MusicManager::PlayGameMusic(bool newRandomTrack) { Play(Playing::Game, gameMusic, newRandomTrack); }

void MusicManager::PlayMenuMusic(bool newRandomTrack) { Play(Playing::Menu, menuMusic, newRandomTrack); }

void MusicManager::Play(Playing list, const std::vector<std::string>& clips, bool newRandomTrack) {
  if (playing_ == list && !newRandomTrack) return;
  playing_ = list;
  currentClip_ = clips.empty()
                     ? std::string()
                     : clips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))];
  ++startedClips_;
}

}  // namespace flipride
