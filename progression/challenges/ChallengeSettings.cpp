#include "progression/challenges/ChallengeSettings.h"

#include "core/collections/SettingsContainer.h"
#include "gameplay/boot/GameCoreBehaviour.h"
#include "progression/challenges/BaseChallenge.h"

namespace flipride {

std::string ChallengePlacement::Tag() const {
  return std::string("Mission_") + (setChallenge_ ? setChallenge_->UniqueID().UniqueName() : "N/A");
}

// A row matches when untilChallenge - 1 (unsigned, so 0 wraps to the
// largest value and matches every count) is at least the count.
ZK::TimeSpanSerializable ChallengeManagerSettings::GetChallengeTimeOut(std::int32_t challengesCompleted) const {
  for (const ChallengeTimeout& row : challengeTimeout.challengeTimeouts) {
    const std::uint32_t limit = row.untilChallenge - 1u;
    if (challengesCompleted < 0 || limit >= static_cast<std::uint32_t>(challengesCompleted)) {
      return row.challengeTimeout;
    }
  }
  return challengeMaxTimeout;
}

ChallengeManagerSettings* ChallengeManagerSettings::FromSettingsContainer() {
  ZK::SettingsContainer* container = ZK::SettingsContainer::Instance();
  if (!container) container = GameCoreBehaviour::GameSettings();
  return container ? ZK::SettingsContainer::Get<ChallengeManagerSettings>(container->challengeSettings) : nullptr;
}

}  // namespace flipride
