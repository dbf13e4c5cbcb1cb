#include "gameplay/player/JumpData.h"

#include <algorithm>
#include <utility>

#include "core/util/Format.h"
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

std::string JumpData::ToString() const {
  return ZK::Format("Flips: {0} - Perfect: {1} - Duration {2}", TotalFlips(), perfect, airtime);
}

}  // namespace flipride
