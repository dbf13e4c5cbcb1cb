#pragma once

#include <cstdint>
#include <vector>

#include "core/events/EventAction.h"
#include "core/values/MinMaxInt.h"
#include "economy/rewards/RewardDefinition.h"
#include "engine/asset/Fields.h"

namespace flipride {

class BaseChallenge;

// Lifecycle of one challenge; the numbers are saved.
enum class ChallengeState : std::int32_t {
  Uninitialized = 0,
  Inactive = 1,
  Active = 2,
  Completed = 3,
  Claimed = 4,
  Done = 10,
};
ENGINE_ENUM_NAMES(ChallengeState, Uninitialized, Inactive, Active, Completed, Claimed, Done)

enum class ChallengeType : std::int32_t { World = 0, Timed = 1 };
ENGINE_ENUM_NAMES(ChallengeType, World, Timed)

// Which of x (target), y (upper bound) and z (runs needed) an objective uses.
enum class ChallengeSetupType : std::int32_t { X = 0, XY = 1, XZ = 2, XYZ = 3 };
ENGINE_ENUM_NAMES(ChallengeSetupType, X, XY, XZ, XYZ)

// What a paid skip resets.
enum class ChallengeReset : std::int32_t { Invalid = 0, TimerSkip = 1, ChallengeSkip = 2, RerollChallenge = 3 };
ENGINE_ENUM_NAMES(ChallengeReset, Invalid, TimerSkip, ChallengeSkip, RerollChallenge)

// Carries the challenge that changed; listeners run in the order added.
using ChallengeIdEvent = ZK::EventActionOf<BaseChallenge*>;

// A configured challenge reward.
class ChallengeRewardDefinition : public RewardDefinition {
 public:
  template <class V>
  void Fields(V& v) {
    RewardDefinition::Fields(v);
  }
};

// The objective as configured with a challenge: only the `min` of x and y
// is used.
struct ChallengeObjectiveSettings {
  ChallengeSetupType type = ChallengeSetupType::X;
  ZK::MinMaxInt x;
  ZK::MinMaxInt y;
  std::int32_t z = 0;
  bool inARow = false;
  std::vector<ChallengeRewardDefinition> reward;

  template <class V>
  void Fields(V& v) {
    v("type", type);
    v("x", x);
    v("y", y);
    v("z", z);
    v("inARow", inARow);
    v("reward", reward);
  }

  bool UseY() const { return type == ChallengeSetupType::XY || type == ChallengeSetupType::XYZ; }
  bool UseZ() const { return type == ChallengeSetupType::XZ || type == ChallengeSetupType::XYZ; }
  // An XYZ objective of one run is an XY one: the editor warns.
  bool showWarning() const { return type == ChallengeSetupType::XYZ && z == 1; }
  static constexpr const char* Title = "Objective";
};

// The objective of a running challenge, built from its settings at start.
struct ChallengeObjectiveData {
  ChallengeSetupType type = ChallengeSetupType::X;
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t z = 0;
  bool inARow = false;
};

}  // namespace flipride
