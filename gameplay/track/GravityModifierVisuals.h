#pragma once

#include "engine/asset/Fields.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/routine/Routine.h"
#include "gameplay/track/GravityModifierState.h"

namespace engine {
class Renderer;
}

namespace flipride {

class ModeVisualSettings;

// The look of a gravity field, as values of its surface's shader: arrows
// and spark lines tiled over the field and scrolling along its pull, an
// on/off fade and a flash when the pull changes direction. Vector values
// are written as colours (x, y in red and green).
class GravityModifierVisuals : public engine::Component {
 public:
  static constexpr const char* kTilingMain = "_Tiling_Main";
  static constexpr const char* kMovementSpeed = "_Movement_Speed";
  static constexpr const char* kRotate = "_Rotate";
  static constexpr const char* kActivateOffState = "_Activate_off_state";
  static constexpr const char* kTimeAnim = "_Time_Anim";
  static constexpr const char* kTilingSparks = "_Tiling_sparks";
  static constexpr const char* kColorMain = "_Color_Main";
  static constexpr const char* kBackgroundColor = "_Background_color";
  static constexpr const char* kColorMainOff = "_Color_Main_Off";
  static constexpr const char* kColorBackgroundOff = "_Color_Background_Off";
  static constexpr const char* kGradientAnim = "_Gradient_Anim";
  static constexpr const char* kSparksColor = "_Sparks_Color";
  static constexpr const char* kGradientColor = "_Gradient_Color";

  engine::Ref<engine::Renderer> affectedRenderer;
  engine::Vector2 arrowTilingThreshold{8.0f, 5.0f};
  engine::Vector2 lineTilingThreshold{10.0f, 13.0f};
  float movementSpeed = -0.35f;
  float activeToggleAnimationDuration = 0.5f;
  float materialActiveOffStateTargetValue = 1.0f;
  float directionChangeAnimationDuration = 0.5f;
  engine::AnimationCurve directionChangeAnimationCurve;
  engine::AnimationCurve directionChangeGradientAnimCurve;

  template <class V>
  void Fields(V& v) {
    v("affectedRenderer", affectedRenderer);
    v("arrowTilingThreshold", arrowTilingThreshold);
    v("lineTilingThreshold", lineTilingThreshold);
    v("movementSpeed", movementSpeed);
    v("activeToggleAnimationDuration", activeToggleAnimationDuration, engine::FieldFlags::NonNegative);
    v("materialActiveOffStateTargetValue", materialActiveOffStateTargetValue);
    v("directionChangeAnimationDuration", directionChangeAnimationDuration, engine::FieldFlags::NonNegative);
    v("directionChangeAnimationCurve", directionChangeAnimationCurve);
    v("directionChangeGradientAnimCurve", directionChangeGradientAnimCurve);
  }

  void RemapReferences(const engine::CloneContext& context) override;
  void Start() override;
  void Update() override;

  // Fades the field in or out, from wherever a running fade has got to.
  void SetActiveState(bool on);
  // Flashes towards the direction-change colours; the arrows turn to `state`
  // once the flash curve turns back.
  void StartDirectionChange(GravityModifierState state);
  // Shows `current` at once (the arrows of `next` while `current` is Off).
  void SetPlaneState(GravityModifierState current, GravityModifierState next);
  void SetVisuals(const ModeVisualSettings* settings);

  // Tile counts of a field of this object's scale, for one tile size.
  engine::Vector2 TilingFor(GravityModifierState state, engine::Vector2 threshold) const;
  bool IsActive() const { return isActive; }
  bool IsActivating() const { return isActivating; }
  float CurrentOffStateValue() const { return currentOffStateValue; }
  const engine::MaterialPropertyBlock& PropertyBlock() const { return propertyBlock; }

 private:
  void SetTiling(GravityModifierState state);
  void Apply();
  engine::Routine FadeRoutine(float target);
  engine::Routine FlashRoutine(GravityModifierState state);

  engine::MaterialPropertyBlock propertyBlock;
  engine::RoutineHandle setActiveRoutine;
  engine::RoutineHandle directionChangeRoutine;
  engine::Color directionChangeBackgroundFlashColor;
  engine::Color directionChangeMainFlashColor;
  bool isActive = false;
  bool isActivating = false;
  float currentOffStateValue = 0.0f;
  float currentTime = 0.0f;
};

}  // namespace flipride
