/*
 * Chooses the kind of world by laying the chances end to end on a scale of 0 to 100 and seeing
 * where one random draw lands.
 */
#include "progression/challenges/ChallengeWorldSelector.h"

#include "engine/math/Random.h"

namespace flipride {

bool ChallengeWorldSelector::IsNotValid() const {
  // Widened to 64 bits so that large values cannot overflow the sum.
  return static_cast<std::int64_t>(selectHighestWorldChance) + selectOtherThanHighestChance > 100;
}

void ChallengeWorldSelector::ValidatePercentage() {
  selectAnyChance = static_cast<std::int32_t>(100 - static_cast<std::int64_t>(selectHighestWorldChance) -
                                              selectOtherThanHighestChance);
}

int ChallengeWorldSelector::Roll() const {
  const float r = engine::Random::Range(0.0f, 100.0f);
  // With chances of 50 and 30, a draw of 50 gives HighestWorld, 65 OtherThanHighest and 80.5
  // AnyWorld.
  if (r <= static_cast<float>(selectHighestWorldChance)) return HighestWorld;
  if (r <= static_cast<float>(static_cast<std::int64_t>(selectHighestWorldChance) + selectOtherThanHighestChance)) {
    return OtherThanHighest;
  }
  return AnyWorld;
}

}  // namespace flipride
