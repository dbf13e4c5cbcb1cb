#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/time/TimeSpanSerializable.h"
#include "engine/asset/Asset.h"
#include "engine/object/Ref.h"
#include "progression/challenges/ChallengeSlot.h"
#include "progression/challenges/ChallengeTypes.h"

namespace flipride {

class ChallengesCollection;

// The source tag of challenge rewards: "Mission_" and the challenge being
// claimed ("N/A" while none is set).
class ChallengePlacement : public engine::Asset {
 public:
  template <class V>
  void Fields(V&) {}

  std::string Tag() const;
  void SetChallenge(BaseChallenge* challenge) { setChallenge_ = challenge; }
  BaseChallenge* SetChallengeValue() const { return setChallenge_; }

 private:
  BaseChallenge* setChallenge_ = nullptr;
};

// One row of the lockout table: counts below `untilChallenge` (or every
// count for 0) lock a claimed challenge for `challengeTimeout`.
struct ChallengeTimeout {
  std::uint32_t untilChallenge = 0;
  ZK::TimeSpanSerializable challengeTimeout;

  template <class V>
  void Fields(V& v) {
    v("untilChallenge", untilChallenge);
    v("challengeTimeout", challengeTimeout);
  }
};

struct ChallengeTimeoutContainer {
  std::vector<ChallengeTimeout> challengeTimeouts;

  template <class V>
  void Fields(V& v) {
    v("challengeTimeouts", challengeTimeouts);
  }
};

// The challenge system's settings (the settings root's challengeSettings).
class ChallengeManagerSettings : public engine::Asset {
 public:
  bool verboseLogging = false;
  engine::Ref<ChallengePlacement> challengePlacement;
  // In display order.
  std::vector<engine::Ref<ChallengeSlot>> challengeSlots;
  std::int32_t slot1CompleteRequirement = 0;
  std::int32_t slot2CompleteRequirement = 0;
  engine::Ref<ChallengesCollection> challengesCollection;
  ChallengeRewardDefinition normalBaseReward;
  ChallengeRewardDefinition hardBaseReward;
  std::uint32_t allowSkipAfterRuns = 0;
  ZK::TimeSpanSerializable challengeMaxTimeout;
  ChallengeTimeoutContainer challengeTimeout;
  // Degrees between the bike's up and the world's down that count as upside
  // down.
  float upsideDownAngleFlexibility = 40.0f;
  std::int32_t rerollHardCost = 0;
  std::int32_t skipChallengeHardCost = 0;
  std::int32_t skipTimerHardCost = 0;
  ZK::TimeSpanSerializable refreshRVInterval;

  template <class V>
  void Fields(V& v) {
    v("verboseLogging", verboseLogging);
    v("challengePlacement", challengePlacement);
    v("challengeSlots", challengeSlots);
    v("slot1CompleteRequirement", slot1CompleteRequirement);
    v("slot2CompleteRequirement", slot2CompleteRequirement);
    v("challengesCollection", challengesCollection);
    v("normalBaseReward", normalBaseReward);
    v("hardBaseReward", hardBaseReward);
    v("allowSkipAfterRuns", allowSkipAfterRuns);
    v("challengeMaxTimeout", challengeMaxTimeout);
    v("challengeTimeout", challengeTimeout);
    v("upsideDownAngleFlexibility", upsideDownAngleFlexibility);
    v("rerollHardCost", rerollHardCost, engine::FieldFlags::NonNegative);
    v("skipChallengeHardCost", skipChallengeHardCost, engine::FieldFlags::NonNegative);
    v("skipTimerHardCost", skipTimerHardCost, engine::FieldFlags::NonNegative);
    v("refreshRVInterval", refreshRVInterval);
  }

  const std::vector<ChallengeTimeout>& GetChallengeTimeouts() const { return challengeTimeout.challengeTimeouts; }
  // The first row that applies to `challengesCompleted`, else the maximum.
  ZK::TimeSpanSerializable GetChallengeTimeOut(std::int32_t challengesCompleted) const;

  // The scene settings root's; while no scene has one (the saves load
  // before the first scene's root), the game core's.
  static ChallengeManagerSettings* FromSettingsContainer();
};

}  // namespace flipride
