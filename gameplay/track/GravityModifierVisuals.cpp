/*
 * Drives a gravity field's shader through one property block, which is filled value by value and
 * handed to the renderer by Apply. Placing a state sets everything at once, whereas switching on
 * or off and changing direction run as routines spread over frames. The fade, the instant state
 * and the scrolling share currentOffStateValue, where 0 is fully on. Values written to the block
 * reach the renderer only with the next Apply.
 */
#include "gameplay/track/GravityModifierVisuals.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/asset/TypeRegistry.h"
#include "engine/loop/Time.h"
#include "engine/object/Transform.h"
#include "engine/render/Renderer.h"
#include "gameplay/track/ElementColors.h"
#include "gameplay/worlds/ModeVisualSettings.h"

namespace flipride {

namespace {

engine::Color AsColor(engine::Vector2 v) { return {v.x, v.y, 0.0f, 0.0f}; }

// Nearest whole count, halves to even, at least one tile.
float TileCount(float size, float tile) {
  if (tile == 0.0f) return 1.0f;
  // With the default rounding mode, 20 / 8 = 2.5 gives 2 tiles and 28 / 8 = 3.5 gives 4; 2 / 8
  // rounds to 0 and is raised to 1.
  return std::max(1.0f, std::nearbyint(size / tile));
}

engine::Color Blend(engine::Color from, engine::Color to, float p) {
  return {from.r + (to.r - from.r) * p, from.g + (to.g - from.g) * p, from.b + (to.b - from.b) * p,
          from.a + (to.a - from.a) * p};
}

}  // namespace

void GravityModifierVisuals::RemapReferences(const engine::CloneContext& context) {
  engine::TypeRegistry::Remap(*this, context);
}

void GravityModifierVisuals::Start() { SetVisuals(CurrentModeVisuals()); }

void GravityModifierVisuals::SetVisuals(const ModeVisualSettings* settings) {
  if (settings == nullptr) return;
  propertyBlock.SetColor(kColorMain, settings->gravityFieldMainColor);
  propertyBlock.SetColor(kBackgroundColor, settings->gravityFieldBackgroundColor);
  propertyBlock.SetColor(kColorMainOff, settings->gravityFieldMainOffColor);
  propertyBlock.SetColor(kColorBackgroundOff, settings->gravityFieldBackgroundOffColor);
  propertyBlock.SetColor(kSparksColor, settings->gravityFieldSparksColor);
  propertyBlock.SetColor(kGradientColor, settings->gravityFieldGradientColor);
  // The flash colours are kept outside the block because they are blend targets for FlashRoutine,
  // not shader values themselves.
  directionChangeMainFlashColor = settings->gravityFieldDirectionSwitchMainColor;
  directionChangeBackgroundFlashColor = settings->gravityFieldDirectionSwitchBackgroundColor;
  Apply();
}

void GravityModifierVisuals::Apply() {
  if (engine::Renderer* r = affectedRenderer.Get()) r->SetPropertyBlock(propertyBlock);
}

engine::Vector2 GravityModifierVisuals::TilingFor(GravityModifierState state, engine::Vector2 threshold) const {
  const engine::Vector3 scale = transform()->localScale();
  // Sideways arrows are turned by a quarter, so the tile's sides swap. A 16 by 10 field with an 8
  // by 5 tile gives (2, 2) for Up, but 16 / 5 and 10 / 8, so (3, 1), for Left.
  if (state == GravityModifierState::Up) return {TileCount(scale.x, threshold.x), TileCount(scale.y, threshold.y)};
  return {TileCount(scale.x, threshold.y), TileCount(scale.y, threshold.x)};
}

void GravityModifierVisuals::SetTiling(GravityModifierState state) {
  propertyBlock.SetColor(kTilingMain, AsColor(TilingFor(state, arrowTilingThreshold)));
  propertyBlock.SetColor(kTilingSparks, AsColor(TilingFor(state, lineTilingThreshold)));
  propertyBlock.SetFloat(kRotate, RotationOf(state));
  propertyBlock.SetColor(kMovementSpeed, AsColor(DirectionOf(state) * movementSpeed));
  Apply();
}

void GravityModifierVisuals::SetPlaneState(GravityModifierState current, GravityModifierState next) {
  isActive = current != GravityModifierState::Off;
  // Off has no direction, so its own tiling would give no movement; the next state's is used
  // instead.
  SetTiling(isActive ? current : next);
  currentOffStateValue = isActive ? 0.0f : materialActiveOffStateTargetValue;
  propertyBlock.SetFloat(kActivateOffState, currentOffStateValue);
  Apply();
}

void GravityModifierVisuals::Update() {
  const engine::Renderer* r = affectedRenderer.Get();
  // isActivating keeps the scrolling alive during a fade-out, when isActive is already false.
  if (r == nullptr || !r->isVisible() || !(isActive || isActivating)) return;
  // Scrolling slows as the field fades: at an off value of 0.5 time runs at half speed, and at 1
  // it stands still.
  currentTime += engine::Time::deltaTime() * (1.0f - currentOffStateValue);
  propertyBlock.SetFloat(kTimeAnim, currentTime);
  Apply();
}

void GravityModifierVisuals::SetActiveState(bool on) {
  // Two fades at once would both write currentOffStateValue, so the running one is stopped and the
  // new one starts from the value it reached.
  if (setActiveRoutine.IsRunning()) StopRoutine(setActiveRoutine);
  isActive = on;
  setActiveRoutine = StartRoutine(FadeRoutine(on ? 0.0f : materialActiveOffStateTargetValue));
}

engine::Routine GravityModifierVisuals::FadeRoutine(float target) {
  isActivating = true;
  const float from = currentOffStateValue;
  float elapsed = 0.0f;
  // A duration of 0 skips the loop, and with it the division, and goes straight to the target.
  while (elapsed < activeToggleAnimationDuration) {
    currentOffStateValue = from + (target - from) * (elapsed / activeToggleAnimationDuration);
    propertyBlock.SetFloat(kActivateOffState, currentOffStateValue);
    Apply();
    co_await engine::NextFrame{};
    elapsed += engine::Time::deltaTime();
  }
  // The loop ends before its ratio reaches 1, so the exact target is set here.
  currentOffStateValue = target;
  propertyBlock.SetFloat(kActivateOffState, currentOffStateValue);
  Apply();
  isActivating = false;
}

void GravityModifierVisuals::StartDirectionChange(GravityModifierState state) {
  if (directionChangeRoutine.IsRunning()) StopRoutine(directionChangeRoutine);
  directionChangeRoutine = StartRoutine(FlashRoutine(state));
}

// The arrows also turn when the flash ends without its curve ever turning
// back, so a field never keeps showing the old direction.
engine::Routine GravityModifierVisuals::FlashRoutine(GravityModifierState state) {
  const engine::Color background = propertyBlock.GetColor(kBackgroundColor);
  const engine::Color main = propertyBlock.GetColor(kColorMain);
  float elapsed = 0.0f;
  // Lower than any sample, so the first one can't count as the curve turning back.
  float previous = -std::numeric_limits<float>::infinity();
  bool turned = false;
  while (true) {
    // A duration of 0 gives t = 1 and a single pass, which leaves the turn to the check after the
    // loop.
    const float t = directionChangeAnimationDuration > 0.0f
                        ? std::clamp(elapsed / directionChangeAnimationDuration, 0.0f, 1.0f)
                        : 1.0f;
    const float p = directionChangeAnimationCurve.Evaluate(t);
    const float blend = std::clamp(p, 0.0f, 1.0f);
    propertyBlock.SetColor(kBackgroundColor, Blend(background, directionChangeBackgroundFlashColor, blend));
    propertyBlock.SetColor(kColorMain, Blend(main, directionChangeMainFlashColor, blend));
    propertyBlock.SetFloat(kGradientAnim, directionChangeGradientAnimCurve.Evaluate(t));
    // Samples of 0, 0.6, 1 and 0.7 turn the arrows at 0.7, while the flash colour still covers
    // much of the change. The unclamped value is compared, so a drop from 1.2 to 1.1 counts too,
    // though both blend fully.
    if (!turned && p < previous) {
      turned = true;
      SetTiling(state);
    }
    previous = p;
    Apply();
    // Checked after drawing, so the frame with t = 1 is still shown and the curve's end value is
    // what remains.
    if (elapsed >= directionChangeAnimationDuration) break;
    co_await engine::NextFrame{};
    elapsed += engine::Time::deltaTime();
  }
  if (!turned) SetTiling(state);
}

}  // namespace flipride
