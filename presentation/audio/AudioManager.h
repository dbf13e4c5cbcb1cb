#pragma once

#include "core/util/SingletonBehaviour.h"
#include "engine/object/Ref.h"
#include "presentation/audio/MusicManager.h"

namespace ZK::Audio {
class AudioService;
}

namespace flipride {

class IRewardedVideoEvents;

// Tells analytics whether the player plays with sound (both game switches
// off, or the device muted, count as muted) and plays the reward jingle
// after every rewarded video watched to the end. Its work starts once the
// core is initialised, when the audio service exists.
class AudioManager : public ZK::SingletonBehaviour<AudioManager> {
 public:
  // The music manager whose mute changes are followed; Instance when unset.
  engine::Ref<MusicManager> musicManager;

  template <class V>
  void Fields(V& v) {
    v("musicManager", musicManager);
  }

  AudioManager() = default;
  AudioManager(const AudioManager& other) : SingletonBehaviour<AudioManager>(other), musicManager(other.musicManager) {}
  void RemapReferences(const engine::CloneContext& context) override { musicManager = context.Remap(musicManager); }

  void Start() override;
  void OnDestroy() override;

  // The game's music switch off and sound effects disabled.
  bool IsBothGameAudioMuted() const;
  bool IsMobileMuted() const;
  void SendAudioStateChangedAnalytics(bool isMuted);

  void OnSuccessfullyWatchedRv();
  void OnSamplesEnabledChanged(bool enabled);
  void OnMusicMuteStateChanged(bool muted);
  void OnMobileMuteChanged(bool mute);

 private:
  void Begin();

  ZK::Audio::AudioService* audioService = nullptr;
  MusicManager* followedMusic_ = nullptr;
  IRewardedVideoEvents* rewardedVideos_ = nullptr;
  int muteConnection_ = 0;
  bool begun_ = false;
};

}  // namespace flipride
