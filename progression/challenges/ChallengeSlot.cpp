/*
 * Lets a slot hold one World challenge at a time and tells listeners when that changes. Whether it
 * is unlocked is asked of the challenge manager, and without a manager it reads as locked.
 */
#include "progression/challenges/ChallengeSlot.h"

#include "core/log/DevLog.h"
#include "progression/challenges/BaseChallenge.h"
#include "progression/challenges/ChallengeManager.h"

namespace flipride {

bool ChallengeSlot::IsUnlocked() const {
  const ChallengeManager* manager = ChallengeManager::Instance();
  return manager && manager->IsChallengeSlotUnlocked(*this);
}

bool ChallengeSlot::CanAssignChallenge(const BaseChallenge& challenge) const {
  return challenge.GetChallengeType() == ChallengeType::World;
}

void ChallengeSlot::AssignChallenge(BaseChallenge* challenge) {
  if (!challenge) return;
  if (!CanAssignChallenge(*challenge)) {
    ZK::DevLog::LogError(LOG_CATEGORY, "Attempted incorrect slot assignment.");
    return;
  }
  assignedChallenge_ = challenge;
  // Raised after the pointer is stored, so listeners already read the new challenge.
  OnSlotAssigned.Raise();
}

void ChallengeSlot::UnAssignChallenge() {
  assignedChallenge_ = nullptr;
  OnSlotAssigned.Raise();
}

}  // namespace flipride
