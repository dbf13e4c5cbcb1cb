#pragma once

#include <cstdint>

#include "core/events/EventAction.h"
#include "engine/asset/Asset.h"
#include "progression/challenges/ChallengeTypes.h"

namespace flipride {

// One challenge slot. The assigned challenge lives in memory only: the
// manager rebuilds it from the saved slot of each challenge.
class ChallengeSlot : public engine::Asset {
 public:
  static constexpr const char* LOG_CATEGORY = "Challenges";

  // A challenge was put into or taken out of the slot.
  ZK::EventAction OnSlotAssigned;
  // Slot number; unlocked once the highest unlocked slot reaches it.
  std::int32_t id = 0;

  template <class V>
  void Fields(V& v) {
    v("id", id, engine::FieldFlags::NonNegative);
  }

  std::int32_t ID() const { return id; }
  bool IsUnlocked() const;
  BaseChallenge* AssignedChallenge() const { return assignedChallenge_; }
  bool HasAssignedChallenge() const { return assignedChallenge_ != nullptr; }
  bool IsTimedSlot() const { return false; }
  bool IsWorldSlot() const { return true; }
  ChallengeType SlotType() const { return ChallengeType::World; }

  bool CanAssignChallenge(const BaseChallenge& challenge) const;
  // A Timed challenge is refused with an error line.
  void AssignChallenge(BaseChallenge* challenge);
  void UnAssignChallenge();

 private:
  BaseChallenge* assignedChallenge_ = nullptr;
};

}  // namespace flipride
