/*
 * Enters the engine's C++ types into a TypeRegistry, each under a fixed string by which files can
 * name it. A type goes in as one of three kinds: asset, component or value. RegisterEngineTypes is
 * the entry point and calls RegisterUITypes last. The asset database looks up a file's "type" in
 * its registry while it parses, so registration has to come before the first load that names one
 * of these types.
 */
#include "engine/RegisterEngineTypes.h"

#include "engine/asset/TypeRegistration.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/feedback/FeedbackHaptic.h"
#include "engine/feedback/FeedbackObjects.h"
#include "engine/feedback/FeedbackParticles.h"
#include "engine/feedback/FeedbackPause.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/feedback/FeedbackPosition.h"
#include "engine/feedback/FeedbackRotation.h"
#include "engine/feedback/FeedbackScale.h"
#include "engine/feedback/FeedbackSpriteColor.h"
#include "engine/localization/TermTable.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/WheelJoint2D.h"
#include "engine/render/Animator.h"
#include "engine/render/BloomPass.h"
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
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Localize.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIFeedbacks.h"
#include "engine/ui/UIParticleSystem.h"
#include "engine/ui/UIWorldArt.h"

namespace engine {

namespace {

// Holds the interface types, the localization types and the feedback steps that act on interface
// objects. It is local to this file and reached through RegisterEngineTypes, so a caller cannot
// register the interface types alone.
void RegisterUITypes(TypeRegistry& types) {
  // The string, not the C++ class name, is what a file has to match. A class can be renamed freely
  // while its string stays; changing the string makes each asset file with the old "type" fail
  // with an unknown type error.
  types.RegisterAsset<TermTable>("TermTable");
  types.RegisterAsset<Sprite>("Sprite");
  types.RegisterAsset<SpriteAtlas>("SpriteAtlas");
  // Component types cannot be the top-level type of an asset file: a file with "type": "Canvas" is
  // found in the registry but refused with "is not an asset type", because its kind is not Asset.
  types.RegisterComponent<RectTransform>("RectTransform");
  types.RegisterComponent<Canvas>("Canvas");
  types.RegisterComponent<CanvasScaler>("CanvasScaler");
  types.RegisterComponent<CanvasGroup>("CanvasGroup");
  types.RegisterComponent<RectMask2D>("RectMask2D");
  types.RegisterComponent<Image>("Image");
  types.RegisterComponent<RawImage>("RawImage");
  types.RegisterComponent<UIWorldArt>("UIWorldArt");
  types.RegisterComponent<UIParticleSystem>("UIParticleSystem");
  types.RegisterComponent<Text>("Text");
  types.RegisterComponent<Localize>("Localize");
  types.RegisterComponent<EventSystem>("EventSystem");
  types.RegisterComponent<Button>("Button");
  types.RegisterComponent<Toggle>("Toggle");
  types.RegisterComponent<ScrollRect>("ScrollRect");
  types.RegisterComponent<InputField>("InputField");
  types.RegisterComponent<ContentSizeFitter>("ContentSizeFitter");
  types.RegisterComponent<LayoutElement>("LayoutElement");
  // The horizontal and vertical groups are two separate types to a file, though both come with one
  // header.
  types.RegisterComponent<HorizontalLayoutGroup>("HorizontalLayoutGroup");
  types.RegisterComponent<VerticalLayoutGroup>("VerticalLayoutGroup");
  types.RegisterComponent<GridLayoutGroup>("GridLayoutGroup");
  // These steps are values tied to FeedbackStep, like those in RegisterEngineTypes, and are kept
  // here beside the interface types they belong with.
  types.RegisterValue<FeedbackImage, FeedbackStep>("FeedbackImage");
  types.RegisterValue<FeedbackTextColor, FeedbackStep>("FeedbackTextColor");
  types.RegisterValue<FeedbackCanvasGroup, FeedbackStep>("FeedbackCanvasGroup");
}

}  // namespace

// Adds to the registry it is given and keeps nothing itself, so a test or tool can fill a registry
// of its own. A new engine type needs its header included above and one line here or in
// RegisterUITypes; without that line, files cannot name it. "Prefab" has no line because the
// registry already has it.
void RegisterEngineTypes(TypeRegistry& types) {
  types.RegisterAsset<PhysicsMaterial2D>("PhysicsMaterial2D");
  types.RegisterComponent<Rigidbody2D>("Rigidbody2D");
  types.RegisterComponent<BoxCollider2D>("BoxCollider2D");
  types.RegisterComponent<CircleCollider2D>("CircleCollider2D");
  types.RegisterComponent<PolygonCollider2D>("PolygonCollider2D");
  types.RegisterComponent<EdgeCollider2D>("EdgeCollider2D");
  types.RegisterComponent<WheelJoint2D>("WheelJoint2D");

  // PostProcessProfile here and SortingLayerList below have no header under their own names in the
  // include list; they come in through the other headers, so removing an include that looks unused
  // can break these lines.
  types.RegisterAsset<Material>("Material");
  types.RegisterAsset<PostProcessProfile>("PostProcessProfile");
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
  // ShapeSprite is an asset while ShapeSpriteRenderer is a component, so the first can have an
  // asset file of its own and the second cannot.
  types.RegisterAsset<ShapeSprite>("ShapeSprite");
  types.RegisterComponent<ShapeSpriteRenderer>("ShapeSpriteRenderer");
  types.RegisterComponent<MeshFilter>("MeshFilter");
  types.RegisterComponent<MeshRenderer>("MeshRenderer");
  types.RegisterComponent<SkinnedMeshRenderer>("SkinnedMeshRenderer");
  types.RegisterComponent<RoadRenderer>("RoadRenderer");
  types.RegisterComponent<SkyGradient>("SkyGradient");
  types.RegisterAsset<SortingLayerList>("SortingLayerList");

  types.RegisterAsset<AudioClip>("AudioClip");
  types.RegisterComponent<AudioSource>("AudioSource");

  // The player is a component, while the steps below are values with FeedbackStep as their second
  // type argument. A new step follows the same form; registering it as a component would give it
  // another kind.
  types.RegisterComponent<FeedbackPlayer>("FeedbackPlayer");
  types.RegisterValue<FeedbackPause, FeedbackStep>("FeedbackPause");
  types.RegisterValue<FeedbackPosition, FeedbackStep>("FeedbackPosition");
  types.RegisterValue<FeedbackRotation, FeedbackStep>("FeedbackRotation");
  types.RegisterValue<FeedbackParticles, FeedbackStep>("FeedbackParticles");
  types.RegisterValue<FeedbackSpriteColor, FeedbackStep>("FeedbackSpriteColor");
  types.RegisterValue<FeedbackParticlesInstantiation, FeedbackStep>("FeedbackParticlesInstantiation");
  types.RegisterValue<FeedbackHaptic, FeedbackStep>("FeedbackHaptic");
  types.RegisterValue<FeedbackSetActive, FeedbackStep>("FeedbackSetActive");
  types.RegisterValue<FeedbackScale, FeedbackStep>("FeedbackScale");

  RegisterUITypes(types);
}

}  // namespace engine
