#pragma once

#include <span>
#include <string>

#include "engine/object/Ref.h"
#include "gameplay/player/Flips.h"
#include "gameplay/track/RoadPieceType.h"

namespace flipride {

class JumpBonusScore;
class RoadPiece;

// One landed jump, as the stunt checker hands it to RunState::CompleteJump.
// A value: copied whole whenever it is passed or raised.
struct JumpData {
  Flips flips;
  bool perfect = false;
  float airtime = 0.0f;  // summed frame times of the jump, seconds
  engine::Ref<RoadPiece> frontPiece;
  engine::Ref<RoadPiece> backPiece;

  JumpData() = default;
  JumpData(Flips flips, bool perfect, float airtime, engine::Ref<RoadPiece> front, engine::Ref<RoadPiece> back);

  std::int32_t TotalFlips() const { return flips.TotalFlips(); }

  // True when the front or back piece has one of the given types. An empty
  // list matches nothing; a missing piece never matches.
  bool DidLandOnSpecialRoad(std::span<const RoadPieceType> types) const;

  // perFlip x the flips, times perfectMultiplier on a perfect landing
  // (saturating at the int32 limits).
  std::int32_t CalculateJumpScore(const JumpBonusScore& settingScore) const;

  // "Flips: {0} - Perfect: {1} - Duration {2}"
  std::string ToString() const;

  // Only the counters and air time are data; the pieces are run-time links.
  template <class V>
  void Fields(V& v) {
    v("flips", flips);
    v("perfect", perfect);
    v("airtime", airtime);
  }
};

// perFlip x flips x multiplier, saturating at the int32 limits.
std::int32_t JumpPoints(std::int32_t perFlip, std::int32_t flips, std::int32_t multiplier);

}  // namespace flipride
