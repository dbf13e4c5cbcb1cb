#pragma once

#include <string>
#include <vector>

#include "core/util/SingletonInstance.h"
#include "engine/object/Component.h"

namespace flipride {

// Plays the menu and gameplay music lists. No audio device is driven yet:
// the manager keeps which list and clip play, for the screens and tests.
// The first manager created is Instance; it keeps its object across scene
// loads.
class MusicManager : public engine::Component, public ZK::SingletonInstance<MusicManager> {
 public:
  enum class Playing { None, Game, Menu };

  std::vector<std::string> gameMusic;
  std::vector<std::string> menuMusic;

  template <class V>
  void Fields(V& v) {
    v("gameMusic", gameMusic);
    v("menuMusic", menuMusic);
  }

  void Awake() override;
  void OnDestroy() override;

  // A random clip of the list, unless that list already plays and
  // `newRandomTrack` is false.
  void PlayGameMusic(bool newRandomTrack);
  void PlayMenuMusic(bool newRandomTrack);

  Playing playing() const { return playing_; }
  const std::string& currentClip() const { return currentClip_; }
  int startedClips() const { return startedClips_; }

 private:
  void Play(Playing list, const std::vector<std::string>& clips, bool newRandomTrack);

  Playing playing_ = Playing::None;
  std::string currentClip_;
  int startedClips_ = 0;
};

}  // namespace flipride
