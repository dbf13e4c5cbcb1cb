#pragma once

#include <cstdint>

namespace flipride {

// Which world a challenge is picked for, by chance: the highest unlocked
// world, another world than the highest, or any world. Chances are whole
// percentages; what the first two leave over is the any-world chance.
struct ChallengeWorldSelector {
  enum Pick : int { AnyWorld = 0, HighestWorld = 1, OtherThanHighest = 2 };

  std::int32_t selectHighestWorldChance = 50;
  std::int32_t selectOtherThanHighestChance = 30;
  std::int32_t selectAnyChance = 0;

  template <class V>
  void Fields(V& v) {
    v("selectHighestWorldChance", selectHighestWorldChance);
    v("selectOtherThanHighestChance", selectOtherThanHighestChance);
    v("selectAnyChance", selectAnyChance);
  }

  // The first two chances add up to more than 100.
  bool IsNotValid() const;
  // The any-world chance becomes what the first two leave over.
  void ValidatePercentage();
  // A draw from 0 to 100 (both ends included) on the shared random source.
  int Roll() const;
};

}  // namespace flipride
