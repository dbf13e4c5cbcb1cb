#pragma once

namespace flipride {

class TrovikChunk;

// A tutorial as gameplay reads it (a world's unlock tutorial). Implemented
// by the tutorial asset itself.
class ITutorialProgress {
 public:
  virtual ~ITutorialProgress() = default;
  // Completed, skipped, or marked to be ignored.
  virtual bool IsFinished() const = 0;
};

// The first-run tutorial, which RunState and the scene switcher reference.
class IFirstRunTutorial : public ITutorialProgress {
 public:
  // State Started: a new player is riding the first run.
  virtual bool IsStarted() const = 0;
  // State NotStarted: the player has not ridden yet.
  virtual bool IsNotStarted() const { return false; }
  // The template of the tutorial's road; the road opens with it while the
  // state is NotStarted or Started.
  virtual TrovikChunk* TutorialChunk() const { return nullptr; }
};

// The tutorial service as the camera reads it.
class ITutorialService {
 public:
  virtual ~ITutorialService() = default;
  // The running tutorial is the first-run tutorial.
  virtual bool IsFirstRunTutorialActive() const = 0;
};

}  // namespace flipride

namespace flipride {

// The tutorial overlay's full-screen input blocker.
class ITouchBlocker {
 public:
  virtual ~ITouchBlocker() = default;
  virtual void DisableTouch() = 0;
  virtual void EnableTouch() = 0;
};

}  // namespace flipride
