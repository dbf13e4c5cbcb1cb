#pragma once

#include <string>
#include <vector>

#include "core/events/EventAction.h"
#include "engine/asset/Fields.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/routine/Routine.h"
#include "gameplay/player/GroundData.h"
#include "gameplay/track/DynamicChunkElement.h"
#include "gameplay/track/RoadPieceSettings.h"
#include "gameplay/track/RoadPieceType.h"

namespace engine {
class Collider2D;
}  // namespace engine

namespace flipride {

// One segment of road inside a chunk, with the type that gives it its
// behaviour: static; gravity pieces that hang until the bike touches them
// (or a feedback trigger fires) and fall `gravityDelay` later; animated
// pieces moved by their feedback player and brought back after
// `animationResetDelay`; magnetic pieces that hold the wheels (the pull is
// the player's) with a glow; glass that shatters under a steep frame hit, a
// "BreaksGlass" object or a linked piece. The chunk colours it when created
// and resets it before a revive.
class RoadPiece : public DynamicChunkElement {
 public:
  static constexpr const char* kPrimaryColor = "_PrimaryColor";
  static constexpr const char* kPrimaryEmission = "_PrimaryEmission";
  static constexpr const char* kSecondaryColor = "_SecondaryColor";
  static constexpr const char* kSecondaryEmission = "_SecondaryEmission";
  static constexpr const char* kOverlayColor = "OverlayColor";
  static constexpr const char* kOverlayColorEmission = "OverlayColorEmission";
  static constexpr const char* kBreaksGlassTag = "BreaksGlass";
  static constexpr const char* kGravityCategory = "RoadPiece.Gravity";
  // Layer mask of what sets a piece off: layer 3, the bike's.
  static constexpr int EnableLayer = 8;

  template <class V>
  void Fields(V& v) {
    DynamicChunkElement::Fields(v);
    v("pieceType", type);
    v("activation", activation);
    v("nonLethal", nonLethal);
    v("meshRenderer", meshRenderer);
    v("meshFilter", meshFilter);
    v("length", length, engine::FieldFlags::NonNegative);
    v("gravityDelay", gravityDelay, engine::FieldFlags::NonNegative);
    v("rigidBody", rigidBody);
    v("animationFeedback", animationFeedback);
    v("animateOnce", animateOnce);
    v("animationResetDelay", animationResetDelay);
  }

  void Awake() override;
  void RemapReferences(const engine::CloneContext& context) override;
  void OnCollisionEnter2D(engine::Collision2D& collision) override;

  // ---- queries ----
  RoadPieceType Type() const { return type; }
  bool IsGlass() const { return type == RoadPieceType::Glass; }
  bool IsMagnetic() const { return type == RoadPieceType::Magnetic; }
  bool UsesGravity() const { return type == RoadPieceType::Gravity; }
  bool IsNonStaticPiece() const { return type != RoadPieceType::Static; }
  bool LooksLikeNonStaticPiece() const { return IsNonStaticPiece(); }
  RoadPieceActivationType Activation() const { return activation; }
  bool NonLethal() const { return nonLethal; }
  bool UsesAnimation() const override { return type == RoadPieceType::MoveAndRotate || type == RoadPieceType::Pivot; }
  bool AnimateByTrigger() const override { return UsesAnimation() && activation == RoadPieceActivationType::OnTrigger; }
  bool AnimateOnCollision() const { return UsesAnimation() && activation == RoadPieceActivationType::OnCollision; }
  bool UsesRigidBody() const { return UsesGravity() || UsesAnimation(); }
  bool UsesMeshRenderer() const { return type != RoadPieceType::Pivot; }
  bool IsMeshFilterRequired() const { return IsGlass() || IsMagnetic(); }
  float Length() const;
  engine::Vector3 CenterOfMassLocal() const;
  // The shape the piece is drawn with (its "mesh"), in its own space.
  const std::vector<engine::Vector2>& SharedMesh() const;
  engine::FeedbackPlayer* AnimationFeedback() const { return animationFeedback.Get(); }
  engine::Renderer* MeshRenderer() const { return meshRenderer.Get(); }
  engine::Rigidbody2D* RigidBody() const { return rigidBody.Get(); }
  bool isGlassBroken() const { return isGlassBroken_; }
  bool TriggeredGravity() const { return triggeredGravity; }
  bool IsGravityPending() const { return startGravity.IsRunning(); }
  bool IsAnimationTriggered() const { return isAnimationTriggered; }
  bool IsReturnPending() const { return resetAnimation.IsRunning(); }
  const GlassRoadSettings& GlassSettings() const { return glassSettings; }
  // Authoring checks: what the piece's type needs and lacks, one line each.
  std::vector<std::string> AuthoringFaults() const;

  // ---- set-up (chunk layouts, tests) ----
  void SetType(RoadPieceType value) { type = value; }
  void SetActivation(RoadPieceActivationType value) { activation = value; }
  void SetNonLethal(bool value) { nonLethal = value; }
  // The configured length (the chunk layout computes it from the points).
  void SetLength(float value) { length = value; }
  float gravityDelay = 0.0f;
  bool animateOnce = false;
  float animationResetDelay = 2.5f;
  engine::Ref<engine::Renderer> meshRenderer;
  engine::Ref<engine::ShapeRenderer> meshFilter;
  engine::Ref<engine::Rigidbody2D> rigidBody;
  engine::Ref<engine::FeedbackPlayer> animationFeedback;

  // ---- operations ----
  // The bike's frame hit this piece; `bikeUp` is the bike's up direction.
  // True when the glass shattered (the caller then slows the bike).
  bool HandlePlayerGlassCollision(const GroundData& hit, engine::Vector2 bikeUp);
  // Another breaker hit it: a whole glass piece shatters.
  void HandleOtherGlassCollision(const GroundData& hit);
  // Sets off a gravity piece that is not yet set off.
  void TryTriggerGravity();
  // The shattering itself, without event or sound.
  void GlassBreak();
  void HandleFeedbackTrigger(FeedbackTrigger& trigger) override;
  void ResetState() override;
  void SetVisuals(const ModeVisualSettings* settings) override;

  // Raised when this piece shatters by its own hit.
  ZK::EventActionOf<RoadPiece*> OnGlassBreak;

 private:
  void StartGlassBreak();
  void SetOffGravity();
  bool StartAnimation();
  engine::Routine StartGravity();
  engine::Routine ReturnAfterDelay();
  engine::Routine SimulateAfterNextStep();
  void CreateMagneticEffect();
  void CreateShatterEffect();
  void SetGlassParts(bool whole);
  void ResetGravity();
  void ResetAnimation();

  RoadPieceType type = RoadPieceType::Static;
  RoadPieceActivationType activation = RoadPieceActivationType::OnTrigger;
  bool nonLethal = false;
  // `nonLethal` as configured: a reset brings it back after a shattering.
  bool configuredNonLethal_ = false;
  float length = 0.0f;
  GlassRoadSettings glassSettings;
  bool isGlassBroken_ = false;
  std::vector<engine::Ref<engine::Collider2D>> colliders;
  engine::RoutineHandle startGravity;
  bool triggeredGravity = false;
  bool isAnimationTriggered = false;
  engine::RoutineHandle resetAnimation;
};

}  // namespace flipride
