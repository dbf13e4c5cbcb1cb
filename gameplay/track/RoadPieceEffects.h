#pragma once

namespace engine {
class Renderer;
}

namespace flipride {

class RoadPiece;

// What the road's visual effects offer to the pieces that create them. A
// component of an effect template implements one and is set up right after
// the effect has been created.

// The glow that follows a magnetic piece's shape.
class IMagneticRoadEffect {
 public:
  virtual ~IMagneticRoadEffect() = default;
  virtual void SetupForPiece(RoadPiece& piece) = 0;
};

// The shards of a piece of glass, spread over its `length`.
class IGlassShatterEffect {
 public:
  virtual ~IGlassShatterEffect() = default;
  virtual void Setup(engine::Renderer* pieceRenderer, float length) = 0;
};

}  // namespace flipride
