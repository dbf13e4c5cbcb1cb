#pragma once

#include <vector>

#include "core/events/EventAction.h"
#include "engine/asset/Fields.h"
#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "gameplay/player/GroundData.h"
#include "gameplay/track/RoadPieceType.h"

namespace engine {
class Collider2D;
}

namespace flipride {

// Shared values of glass road.
struct GlassRoadSettings {
  float maxGlassSurvivalAngle = 20.0f;
  float breakImpactVelocityMultiplier = 0.8f;
  float breakImpactAngularVelocityMultiplier = 0.8f;

  template <class V>
  void Fields(V& v) {
    v("maxGlassSurvivalAngle", maxGlassSurvivalAngle);
    v("breakImpactVelocityMultiplier", breakImpactVelocityMultiplier);
    v("breakImpactAngularVelocityMultiplier", breakImpactAngularVelocityMultiplier);
  }
};

// One segment of road with the type that gives it its behaviour. This holds
// what the bike reads of a piece (type, lethality, magnetism, glass); moving,
// falling and coloured pieces come with the track elements.
class RoadPiece : public engine::Component {
 public:
  void Awake() override;

  RoadPieceType Type() const { return type; }
  void SetType(RoadPieceType value) { type = value; }
  RoadPieceActivationType Activation() const { return activation; }
  bool IsGlass() const { return type == RoadPieceType::Glass; }
  bool IsMagnetic() const { return type == RoadPieceType::Magnetic; }
  bool UsesGravity() const { return type == RoadPieceType::Gravity; }
  bool NonLethal() const { return nonLethal; }
  void SetNonLethal(bool value) { nonLethal = value; }
  bool isGlassBroken() const { return isGlassBroken_; }
  float Length() const;
  // The configured length (the chunk layout computes it from the points).
  void SetLength(float value) { length = value; }
  const GlassRoadSettings& GlassSettings() const { return glassSettings; }

  // The bike's frame hit this piece; `bikeUp` is the bike's up direction.
  // True when the glass shattered.
  bool HandlePlayerGlassCollision(const GroundData& hit, engine::Vector2 bikeUp);
  // Shatters without event (a linked piece, another breaker).
  void GlassBreak();
  // Makes a shattered piece whole again.
  void ResetState();

  ZK::EventActionOf<RoadPiece*> OnGlassBreak;

  template <class V>
  void Fields(V& v) {
    v("pieceType", type);
    v("activation", activation);
    v("nonLethal", nonLethal);
    v("length", length, engine::FieldFlags::NonNegative);
    v("glassSettings", glassSettings);
  }

 private:
  RoadPieceType type = RoadPieceType::Static;
  RoadPieceActivationType activation = RoadPieceActivationType::OnTrigger;
  bool nonLethal = false;
  float length = 0.0f;
  GlassRoadSettings glassSettings;

  bool isGlassBroken_ = false;
  std::vector<engine::Ref<engine::Collider2D>> colliders;
};

}  // namespace flipride
