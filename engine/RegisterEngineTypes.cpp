#include "engine/RegisterEngineTypes.h"

#include "engine/asset/TypeRegistration.h"
#include "engine/feedback/FeedbackHaptic.h"
#include "engine/feedback/FeedbackObjects.h"
#include "engine/feedback/FeedbackParticles.h"
#include "engine/feedback/FeedbackPause.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/feedback/FeedbackPosition.h"
#include "engine/feedback/FeedbackRotation.h"
#include "engine/feedback/FeedbackSpriteColor.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/WheelJoint2D.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/CameraImpulse.h"
#include "engine/render/FramingTransposer.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PhysicsDebugView.h"
#include "engine/render/RoadRenderer.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/ShapeSprite.h"
#include "engine/render/ShapeSpriteRenderer.h"
#include "engine/render/SkyGradient.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/VirtualCamera.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& types) {
  types.RegisterAsset<PhysicsMaterial2D>("PhysicsMaterial2D");
  types.RegisterComponent<Rigidbody2D>("Rigidbody2D");
  types.RegisterComponent<BoxCollider2D>("BoxCollider2D");
  types.RegisterComponent<CircleCollider2D>("CircleCollider2D");
  types.RegisterComponent<PolygonCollider2D>("PolygonCollider2D");
  types.RegisterComponent<EdgeCollider2D>("EdgeCollider2D");
  types.RegisterComponent<WheelJoint2D>("WheelJoint2D");

  types.RegisterAsset<Material>("Material");
  types.RegisterComponent<Camera>("Camera");
  types.RegisterComponent<CameraBrain>("CameraBrain");
  types.RegisterComponent<VirtualCamera>("VirtualCamera");
  types.RegisterComponent<FramingTransposer>("FramingTransposer");
  types.RegisterComponent<CameraImpulseSource>("CameraImpulseSource");
  types.RegisterComponent<CameraImpulseListener>("CameraImpulseListener");
  types.RegisterComponent<ShapeRenderer>("ShapeRenderer");
  types.RegisterComponent<LineRenderer>("LineRenderer");
  types.RegisterComponent<TextRenderer>("TextRenderer");
  types.RegisterComponent<PhysicsDebugView>("PhysicsDebugView");
  types.RegisterComponent<ParticleSystem>("ParticleSystem");
  types.RegisterComponent<Light>("Light");
  types.RegisterComponent<Animator>("Animator");
  types.RegisterAsset<ShapeSprite>("ShapeSprite");
  types.RegisterComponent<ShapeSpriteRenderer>("ShapeSpriteRenderer");
  types.RegisterComponent<MeshFilter>("MeshFilter");
  types.RegisterComponent<MeshRenderer>("MeshRenderer");
  types.RegisterComponent<SkinnedMeshRenderer>("SkinnedMeshRenderer");
  types.RegisterComponent<RoadRenderer>("RoadRenderer");
  types.RegisterComponent<SkyGradient>("SkyGradient");
  types.RegisterAsset<SortingLayerList>("SortingLayerList");

  types.RegisterComponent<FeedbackPlayer>("FeedbackPlayer");
  types.RegisterValue<FeedbackPause, FeedbackStep>("FeedbackPause");
  types.RegisterValue<FeedbackPosition, FeedbackStep>("FeedbackPosition");
  types.RegisterValue<FeedbackRotation, FeedbackStep>("FeedbackRotation");
  types.RegisterValue<FeedbackParticles, FeedbackStep>("FeedbackParticles");
  types.RegisterValue<FeedbackSpriteColor, FeedbackStep>("FeedbackSpriteColor");
  types.RegisterValue<FeedbackParticlesInstantiation, FeedbackStep>("FeedbackParticlesInstantiation");
  types.RegisterValue<FeedbackHaptic, FeedbackStep>("FeedbackHaptic");
  types.RegisterValue<FeedbackSetActive, FeedbackStep>("FeedbackSetActive");
}

}  // namespace engine
