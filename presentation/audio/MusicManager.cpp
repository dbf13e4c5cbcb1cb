#include "presentation/audio/MusicManager.h"

#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

namespace flipride {

namespace {
engine::Ref<MusicManager>& InstanceRef() {
  static engine::Ref<MusicManager> instance;
  return instance;
}
}  // namespace

MusicManager* MusicManager::Instance() { return InstanceRef().Get(); }

void MusicManager::Awake() {
  // The music outlives scene loads; a manager of a scene loaded again
  // leaves the running one alone.
  if (Instance() && Instance() != this) {
    engine::Object::Destroy(gameObject());
    return;
  }
  InstanceRef() = this;
  transform()->SetParent(nullptr);
  engine::Object::DontDestroyOnLoad(gameObject());
}

void MusicManager::OnDestroy() {
  if (InstanceRef().Get() == this) InstanceRef() = nullptr;
}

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
