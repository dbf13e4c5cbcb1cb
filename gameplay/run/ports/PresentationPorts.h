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

namespace engine {
class Component;
}

namespace flipride {

// The main-thread feedback queue: a queued feedback player is played on the
// queue component's next frame, if it still exists.
class IFeedbackQueue {
 public:
  virtual ~IFeedbackQueue() = default;
  virtual void Add(engine::Component* feedbackPlayer) = 0;
};

}  // namespace flipride
