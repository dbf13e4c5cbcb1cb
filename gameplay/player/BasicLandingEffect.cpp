#include "gameplay/player/BasicLandingEffect.h"

namespace flipride {

void BasicLandingEffect::Play(RoadPiece* piece) {
  ++playCount_;
  lastPiece_ = piece;
}

}  // namespace flipride
