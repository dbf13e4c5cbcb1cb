/*
 * Maps each difficulty to its localisation term, not to translated text.
 */
#include "gameplay/levels/LocalizedLevelDifficulty.h"

#include <cstdint>

#include "core/log/DevLog.h"

namespace flipride {

std::string LocalizedLevelDifficulty::Localize(LevelDifficulty difficulty) {
  switch (difficulty) {
    case LevelDifficulty::Easy:
      return "Generic/Easy";
    case LevelDifficulty::Medium:
      return "Generic/Medium";
    case LevelDifficulty::Hard:
      return "Generic/Hard";
    case LevelDifficulty::Extreme:
      return "Generic/Extreme";
  }
  // Reached only by a value outside the four names, such as a cast 7; a new difficulty needs its
  // own case above.
  ZK::DevLog::LogError(CATEGORY, "Localization for difficulty of type {0} has not been implemented",
                       static_cast<std::int32_t>(difficulty));
  return {};
}

}  // namespace flipride
