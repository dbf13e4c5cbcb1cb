#pragma once

#include <cstdint>
#include <vector>

#include "engine/asset/Asset.h"
#include "engine/asset/Fields.h"
#include "gameplay/modes/BoosterID.h"
#include "gameplay/run/RunMode.h"

namespace flipride {

// The boosters offered in runs of one mode.
struct RunBoosters {
  RunMode mode = RunMode::Endless;
  std::vector<BoosterID> boosterIDs;

  template <class V>
  void Fields(V& v) {
    v("mode", mode);
    v("boosterIDs", boosterIDs);
  }
};

// Which boosters each run mode offers. The last four values belong to
// boosters the game does not have; nothing reads them.
class BoosterSettings : public engine::Asset {
 public:
  std::vector<RunBoosters> boostersPerRunmode;
  float xpMultiplier_XpUp = 1.0f;
  std::int32_t xpPerGem_GemToXp = 1;
  std::int32_t gemsPerFlip_FlipToGem = 1;
  float magnetRange_Magnet = 5.0f;

  template <class V>
  void Fields(V& v) {
    v("boostersPerRunmode", boostersPerRunmode);
    v("xpMultiplier_XpUp", xpMultiplier_XpUp);
    v("xpPerGem_GemToXp", xpPerGem_GemToXp);
    v("gemsPerFlip_FlipToGem", gemsPerFlip_FlipToGem);
    v("magnetRange_Magnet", magnetRange_Magnet);
  }
};

}  // namespace flipride
