#pragma once

namespace flipride {

// The music manager, as gameplay asks for music.
class IGameMusic {
 public:
  virtual ~IGameMusic() = default;
  // A random clip of the list, unless that music already plays and
  // `newRandomTrack` is false.
  virtual void PlayGameMusic(bool newRandomTrack) = 0;
  virtual void PlayMenuMusic(bool newRandomTrack) = 0;
};

}  // namespace flipride
