#pragma once

#include <cstdint>
#include <vector>

#include "gameplay/modes/EndlessModeSettings.h"

namespace flipride {

class GemSpawningExtensions {
 public:
  // The first bracket whose threshold is above `gems`, else the last one;
  // null for an empty list.
  static const GemSpawningOverride* GetGemBracket(const std::vector<GemSpawningOverride>& brackets, std::int32_t gems);
};

}  // namespace flipride
