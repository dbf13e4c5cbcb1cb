#pragma once

#include <cstdint>

namespace flipride {

enum class FirstRunStep : std::int32_t {
  Inactive = 0,
  AwaitRunStart = 1,
  AwaitPlayerReady = 2,
  HoldToAccelerate = 3,
  AwaitJumpApex = 4,
  HoldToFlip = 5,
  LandSafely = 6,
  Done = 7,
};

// The first-run tutorial's steps as the bike's movement reads them to hold
// the bike still mid-air. Implemented by the tutorial asset that the
// movement references.
class IFirstRunTutorialSteps {
 public:
  virtual ~IFirstRunTutorialSteps() = default;
  // State Started.
  virtual bool IsStarted() const = 0;
  virtual FirstRunStep CurrentStep() const = 0;
  // Torque added when the frozen bike is let go.
  virtual float ExtraReleaseTorque() const = 0;
};

// Whether the tutorial service runs a tutorial; installed through
// Port<ITutorialActivity>. Absent: no tutorial is active.
class ITutorialActivity {
 public:
  virtual ~ITutorialActivity() = default;
  virtual bool IsActive() const = 0;
};

}  // namespace flipride
