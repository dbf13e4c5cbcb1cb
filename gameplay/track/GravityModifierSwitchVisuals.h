#pragma once

#include <vector>

#include "engine/asset/Fields.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class ParticleSystem;
class Renderer;
}  // namespace engine

namespace flipride {

class ModeVisualSettings;

// The look of a gravity switch: on/off poses, their animations and the
// effects, coloured from the mode's colour set. The poses and animations
// are feedback players: a pose is played at once (a reset), an animation
// on the main thread's next frame (the touch that sets it off arrives in
// the physics step).
class GravityModifierSwitchVisuals : public engine::Component {
 public:
  static constexpr const char* kPrimaryColor = "_PrimaryColor";
  static constexpr const char* kPrimaryEmission = "_PrimaryEmission";
  static constexpr const char* kSecondaryColor = "_SecondaryColor";
  static constexpr const char* kSecondaryEmission = "_SecondaryEmission";
  static constexpr const char* kColorOverlay = "ColorOverlay";

  engine::Ref<engine::FeedbackPlayer> setOn;
  engine::Ref<engine::FeedbackPlayer> setOff;
  engine::Ref<engine::FeedbackPlayer> animateOn;
  engine::Ref<engine::FeedbackPlayer> animateOff;
  engine::Ref<engine::Renderer> buttonRenderer;
  engine::Ref<engine::ParticleSystem> toggleSparks;
  engine::Ref<engine::ParticleSystem> toggleGlow;
  std::vector<engine::Ref<engine::Renderer>> directionalLightsRenderers;
  engine::Ref<engine::ParticleSystem> directionalGlow;
  engine::Ref<engine::ParticleSystem> effectFlash;
  engine::Ref<engine::ParticleSystem> effectLines;
  engine::Ref<engine::ParticleSystem> effectLinesSmall;
  engine::Ref<engine::ParticleSystem> effectSparks;

  template <class V>
  void Fields(V& v) {
    v("setOn", setOn);
    v("setOff", setOff);
    v("animateOn", animateOn);
    v("animateOff", animateOff);
    v("buttonRenderer", buttonRenderer);
    v("toggleSparks", toggleSparks);
    v("toggleGlow", toggleGlow);
    v("directionalLightsRenderers", directionalLightsRenderers);
    v("directionalGlow", directionalGlow);
    v("effectFlash", effectFlash);
    v("effectLines", effectLines);
    v("effectLinesSmall", effectLinesSmall);
    v("effectSparks", effectSparks);
  }

  void RemapReferences(const engine::CloneContext& context) override;

  void SetVisuals(const ModeVisualSettings* settings);
  // The pose at once (a reset): a running animation is stopped first.
  void SetState(bool on);
  // The animation towards the pose, queued for the next frame.
  void AnimateState(bool on);
};

}  // namespace flipride
