#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace flipride {

// The challenge manager's statistics of a world: (completed or claimed,
// all challenges).
class IChallengeStats {
 public:
  virtual ~IChallengeStats() = default;
  virtual std::pair<std::int32_t, std::int32_t> GetWorldChallengesStats(std::int32_t worldIndex) const = 0;
};

// The player's rank as the progression keeps it (0-based), and the highest
// rank index there is.
class IPlayerRank {
 public:
  virtual ~IPlayerRank() = default;
  virtual std::int32_t CurrentRank() const = 0;
  virtual std::int32_t HighestRankIndex() const = 0;
  // The rank settings' rank from which the daily bonus and the bonus letters
  // are available.
  virtual std::int32_t BonusUnlockRank() const = 0;

  // The current rank (never below 0 as the progression keeps it) is at
  // least the unlock rank.
  bool IsBonusUnlocked() const {
    return static_cast<std::int64_t>(CurrentRank()) >= static_cast<std::int64_t>(BonusUnlockRank());
  }
};

// One slotted challenge as the revive offer weighs it.
struct SlottedChallenge {
  // The objective set-ups; XZ and XYZ use steps.
  enum class SetupType : std::int32_t { X = 0, XY = 1, XZ = 2, XYZ = 3 };

  // The challenge manager's slot of the challenge.
  std::int32_t slot = -1;
  // The challenge's class name ("...Challenge"), as analytics reports it.
  std::string className;
  // A challenge tracked during runs.
  bool isGameChallenge = false;
  bool isTrackedRunMode = false;
  bool canTriggerRevive = false;
  bool isCompleted = false;
  bool isClaimed = false;
  bool useSteps = false;
  SetupType setup = SetupType::X;
  std::int32_t objectiveZ = 0;
  bool inARow = false;
  // Fraction of the current step (of the whole goal without steps).
  float stepProgress = 0.0f;
  std::int32_t currentValue = 0;
};

// The challenge manager's challenges in their slots, in slot order (empty
// slots skipped).
class IChallengeSlots {
 public:
  virtual ~IChallengeSlots() = default;
  virtual std::vector<SlottedChallenge> GetSlottedChallenges() const = 0;
};

// The challenge settings' tolerance for "upside down", in degrees: the bike
// counts as upside down while the angle between its up direction and
// straight down is smaller.
class IUpsideDownTolerance {
 public:
  virtual ~IUpsideDownTolerance() = default;
  virtual float UpsideDownAngleFlexibility() const = 0;
};

// A run mode of a level event's stages; its event may run against a timer.
class ILevelEventMode {
 public:
  virtual ~ILevelEventMode() = default;
  virtual bool IsTimed() const = 0;
};

}  // namespace flipride
