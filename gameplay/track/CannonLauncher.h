#pragma once

#include <vector>

#include "engine/asset/Fields.h"
#include "engine/feedback/FeedbackParticles.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/feedback/FeedbackStepRef.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "gameplay/track/Interactable.h"

namespace engine {
class GameObject;
class ParticleSystem;
class Renderer;
class Transform;
}  // namespace engine

namespace flipride {

class ModeVisualSettings;
class Player;
class PlayerState;
class RoadPiece;

// Loads the bike, lets the barrel turn and settle, then fires the bike
// along the barrel. While a firing is under way and for a while after it,
// the cannon takes no bike. The barrel is a road piece whose animation
// feedback aims it: once the bike is loaded the cannon waits for that
// animation to play and to end (whatever sets it off: a feedback trigger,
// the cannon's own trigger feedback); without one it fires on the next
// physics step.
class CannonLauncher : public Interactable {
 public:
  // The firing force is launchForce times this (not a third).
  static constexpr float kLaunchForceFactor = 0.3333f;

  // The barrel, whose animation aims it.
  engine::Ref<RoadPiece> roadPiece;
  float launchForce = 300.0f;
  float enterCooldownAfterLaunch = 0.5f;
  engine::Ref<engine::FeedbackPlayer> launchFeedbacks;
  // The particle step that shows the fire; bound to the fire made at start.
  engine::FeedbackStepRef<engine::FeedbackParticles> particlesFeedback;
  engine::Ref<engine::GameObject> glowParticleTemplate;
  engine::Ref<engine::Transform> glowParticleSocket;
  engine::Ref<engine::GameObject> fireParticleTemplate;
  engine::Ref<engine::Transform> fireParticleSocket;
  std::vector<engine::Ref<engine::Renderer>> renderers;
  // The run's registered bike is the one loaded, whatever touched the
  // cannon; without it, the bike that touched it.
  engine::Ref<PlayerState> playerState;

  template <class V>
  void Fields(V& v) {
    Interactable::Fields(v);
    v("roadPiece", roadPiece);
    v("launchForce", launchForce);
    v("enterCooldownAfterLaunch", enterCooldownAfterLaunch, engine::FieldFlags::NonNegative);
    v("launchFeedbacks", launchFeedbacks);
    v("particlesFeedback", particlesFeedback);
    v("glowParticleTemplate", glowParticleTemplate);
    v("glowParticleSocket", glowParticleSocket);
    v("fireParticleTemplate", fireParticleTemplate);
    v("fireParticleSocket", fireParticleSocket);
    v("renderers", renderers);
    v("playerState", playerState);
  }

  void RemapReferences(const engine::CloneContext& context) override;
  void Start() override;
  void SetVisuals(const ModeVisualSettings* settings);

  bool IsOnCooldown() const { return isOnCooldown; }
  engine::GameObject* Fire() const { return fire_.Get(); }
  engine::GameObject* Glow() const { return glow_.Get(); }

 protected:
  void HandleInteraction(engine::Collider2D& other) override;
  engine::Routine ActivationRoutine(Player* bike);

 private:
  // The barrel's animation feedback, if any.
  engine::FeedbackPlayer* BarrelAnimation() const;

  bool isOnCooldown = false;
  engine::Ref<engine::GameObject> fire_;
  engine::Ref<engine::GameObject> glow_;
};

// Colours particle effects near a cannon with one of the cannon colours
// when it is created.
class SetCannonColorOverLifetime : public engine::Component {
 public:
  enum class ColorToUse : std::int32_t { CannonColor = 0, CannonSparkColor = 1 };
  ENGINE_MEMBER_ENUM_NAMES(ColorToUse, CannonColor, CannonSparkColor)

  ColorToUse color = ColorToUse::CannonColor;
  std::vector<engine::Ref<engine::ParticleSystem>> particlesToColor;

  template <class V>
  void Fields(V& v) {
    v("color", color);
    v("particlesToColor", particlesToColor);
  }

  void RemapReferences(const engine::CloneContext& context) override;
  void Awake() override;
  void SetVisuals(const ModeVisualSettings* settings);
};

}  // namespace flipride
