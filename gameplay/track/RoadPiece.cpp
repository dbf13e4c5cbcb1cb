#include "gameplay/track/RoadPiece.h"

#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider2D.h"

namespace flipride {

void RoadPiece::Awake() {
  if (IsGlass()) {
    colliders.clear();
    for (engine::Collider2D* c : gameObject()->GetComponentsInChildren<engine::Collider2D>(true)) {
      colliders.emplace_back(c);
    }
    isGlassBroken_ = false;
    activation = RoadPieceActivationType::OnCollision;
  }
}

float RoadPiece::Length() const { return std::fabs(length * transform()->localScale().x); }

bool RoadPiece::HandlePlayerGlassCollision(const GroundData& hit, engine::Vector2 bikeUp) {
  if (!IsGlass() || isGlassBroken_) return false;
  float lengths = hit.normal.magnitude() * bikeUp.magnitude();
  float angle = 0.0f;
  if (lengths >= 1e-15f) {
    float c = std::clamp(engine::Vector2::Dot(hit.normal, bikeUp) / lengths, -1.0f, 1.0f);
    angle = std::acos(c) * 57.29578f;
  }
  if (angle < glassSettings.maxGlassSurvivalAngle) return false;
  GlassBreak();
  OnGlassBreak.Raise(this);
  return true;
}

void RoadPiece::GlassBreak() {
  isGlassBroken_ = true;
  nonLethal = true;
  for (const auto& c : colliders) {
    if (c) c->SetEnabled(false);
  }
}

void RoadPiece::ResetState() {
  if (IsGlass() && isGlassBroken_) {
    isGlassBroken_ = false;
    for (const auto& c : colliders) {
      if (c) c->SetEnabled(true);
    }
  }
}

}  // namespace flipride
