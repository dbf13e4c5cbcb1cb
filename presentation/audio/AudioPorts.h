#pragma once

#include "core/events/Callback.h"
#include "core/util/Port.h"

namespace flipride {

// The game settings' music switch ("GameSettings", `audioEnabled`), as the
// music manager and the audio manager read it. Absent, music is on, as a
// new player's settings have it.
class IGameAudioSwitch {
 public:
  virtual ~IGameAudioSwitch() = default;
  virtual bool GetAudio() const = 0;
};

// The switch as installed; on when nothing is installed.
inline bool GameAudioSwitchOn() {
  IGameAudioSwitch* audioSwitch = Port<IGameAudioSwitch>::Current();
  return !audioSwitch || audioSwitch->GetAudio();
}

// The analytics sends of the audio state.
class IAudioStateAnalytics {
 public:
  virtual ~IAudioStateAnalytics() = default;
  virtual void SendAudioStateStartEvent(bool isMuted) = 0;
  virtual void SendAudioStateChangedEvent(bool isMuted) = 0;
};

// The platform's event of a rewarded video watched to the end.
class IRewardedVideoEvents {
 public:
  virtual ~IRewardedVideoEvents() = default;
  virtual void AddWatchedListener(const ZK::Callback<>& callback) = 0;
  virtual void RemoveWatchedListener(const ZK::Callback<>& callback) = 0;
};

}  // namespace flipride
