#pragma once

#include <string>

#include "gameplay/levels/LevelDifficulty.h"

namespace flipride {

// The localised names of the difficulties, as the level screens show them.
class LocalizedLevelDifficulty {
 public:
  static constexpr const char* CATEGORY = "LocalizedLevelDifficulty";

  // "Generic/Easy" to "Generic/Extreme"; another value logs an error and
  // answers an empty term.
  static std::string Localize(LevelDifficulty difficulty);
};

}  // namespace flipride
