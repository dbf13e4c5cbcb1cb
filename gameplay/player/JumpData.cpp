/*
 * Answers questions about a landed jump: which road it touched, what it scores and how it reads in
 * a log. The score goes through the free function JumpPoints, so the saturation sits in one place.
 */
#include "gameplay/player/JumpData.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "core/util/Format.h"
#include "gameplay/modes/JumpBonusScore.h"
#include "gameplay/player/BikeParts.h"
#include "gameplay/track/RoadPiece.h"

namespace flipride {

JumpData::JumpData(Flips flips_, bool perfect_, float airtime_, engine::Ref<RoadPiece> front,
                   engine::Ref<RoadPiece> back)
    : flips(flips_), perfect(perfect_), airtime(airtime_), frontPiece(std::move(front)), backPiece(std::move(back)) {}

bool JumpData::DidLandOnSpecialRoad(std::span<const RoadPieceType> types) const {
  auto matches = [&](const engine::Ref<RoadPiece>& piece) {
    const RoadPiece* p = piece.Get();
    return p && std::find(types.begin(), types.end(), p->Type()) != types.end();
  };
  return matches(frontPiece) || matches(backPiece);
}

std::int32_t JumpData::CalculateJumpScore(const JumpBonusScore& settingScore) const {
  // The multiplier acts on the flip points alone, so a perfect landing without flips still scores
  // 0.
  return JumpPoints(settingScore.perFlip, TotalFlips(), perfect ? settingScore.perfectMultiplier : 1);
}

std::int32_t JumpPoints(std::int32_t perFlip, std::int32_t flips, std::int32_t multiplier) {
  // The product is formed in double because it can exceed int32: 2,000,000 x 2,000 x 1 is
  // 4,000,000,000, which clamps to 2,147,483,647. Both limits are exact in a double, so the cast
  // stays in range.
  const double points = static_cast<double>(perFlip) * static_cast<double>(flips) * static_cast<double>(multiplier);
  return static_cast<std::int32_t>(std::clamp(points, static_cast<double>(std::numeric_limits<std::int32_t>::min()),
                                              static_cast<double>(std::numeric_limits<std::int32_t>::max())));
}

std::string JumpData::ToString() const {
  return ZK::Format("Flips: {0} - Perfect: {1} - Duration {2}", TotalFlips(), perfect, airtime);
}

}  // namespace flipride
