/*
 * Drives the real camera from the virtual camera of highest priority. Each update ages the running
 * blend, picks the live camera, starts a transition if it changed, then evaluates the view and
 * applies it to the transform and camera. The last output is kept, since a blend that is
 * interrupted or has lost its outgoing camera starts from it. The list of brains and the blend
 * override are shared by all brains.
 */
#include "engine/render/CameraBrain.h"

#include <algorithm>
#include <cmath>

#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/VirtualCamera.h"

namespace engine {

namespace {

struct Brains {
  std::vector<CameraBrain*> list;
  CameraBlendOverride blendOverride;
  bool resetConnected = false;
};

// Connects the reset and origin handlers on first use. A reset leaves the flag set, so they are
// not connected twice.
Brains& B() {
  static Brains brains;
  if (!brains.resetConnected) {
    brains.resetConnected = true;
    Engine::onReset().Connect([] {
      brains.list.clear();
      brains.blendOverride = nullptr;
    });
    Physics2D::originShifted().Connect([](Vector2 offset) {
      for (CameraBrain* brain : brains.list) brain->ShiftOrigin(offset);
    });
  }
  return brains;
}

bool Matches(const std::string& name, const VirtualCamera* camera) {
  // An empty name matches even a null camera; a given name never does.
  return name.empty() || (camera && camera->name() == name);
}

}  // namespace

void CameraBrain::OnEnable() {
  auto& list = B().list;
  if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
  RenderSystem::Install();
}

void CameraBrain::OnDisable() { std::erase(B().list, this); }

void CameraBrain::SetBlendOverride(CameraBlendOverride callback) { B().blendOverride = std::move(callback); }

bool CameraBrain::HasBlendOverride() { return static_cast<bool>(B().blendOverride); }

CameraBlendOverride CameraBrain::AlwaysBlend(const CameraBlendDefinition& blend) {
  return [blend](const VirtualCamera*, const VirtualCamera*, const CameraBlendDefinition&, const CameraBrain&) {
    return blend;
  };
}

void CameraBrain::UpdateBrains() {
  // A brain may be disabled by another's camera change: walk a copy.
  const std::vector<CameraBrain*> brains = B().list;
  for (CameraBrain* brain : brains) {
    const float dt = brain->ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    brain->ManualUpdate(dt);
  }
}

CameraBlendDefinition CameraBrain::LookupBlend(const VirtualCamera* from, const VirtualCamera* to) const {
  // The first match wins, so an entry for a specific pair must stand before one with empty names
  // that also covers it.
  for (const CameraCustomBlend& custom : customBlends) {
    if (Matches(custom.from, from) && Matches(custom.to, to)) return custom.blend;
  }
  return defaultBlend;
}

void CameraBrain::ManualUpdate(float deltaTime) {
  // Comes before the camera choice so that a blend ending in this step does not count as
  // interrupted. It also means a new blend shows its first frame at elapsed 0.
  AdvanceBlend(deltaTime);
  VirtualCamera* live = VirtualCamera::HighestPriority();
  if (live != live_.Get() || (live && !hadLive_)) {
    StartTransition(live_.Get(), live);
    live_ = live;
  }
  // Updated only after StartTransition, which needs the previous step's value: a destroyed camera
  // leaves live_ null but hadLive_ true, so the brain still blends from the last view instead of
  // cutting.
  hadLive_ = live != nullptr;
  if (!live) {
    blend_.reset();
    return;
  }
  const Camera* camera = GetComponent<Camera>();
  output_ = Evaluate(*live, camera ? camera->aspect() : 1.0f, deltaTime);
  Apply(output_);
}

void CameraBrain::ShiftOrigin(Vector2 offset) {
  const Vector3 by{offset.x, offset.y, 0.0f};
  output_.rawPosition = output_.rawPosition - by;
  if (blend_) blend_->fromState.rawPosition = blend_->fromState.rawPosition - by;
}

void CameraBrain::AdvanceBlend(float deltaTime) {
  if (!blend_) return;
  blend_->elapsed += deltaTime;
  // Written as a negated comparison so that a NaN elapsed time ends the blend too.
  if (!(blend_->elapsed < blend_->definition.time)) blend_.reset();
}

void CameraBrain::StartTransition(VirtualCamera* from, VirtualCamera* to) {
  const bool interrupted = blend_.has_value();
  blend_.reset();
  if (!to) return;
  to->InvalidatePreviousState();
  if (!hadLive_) return;
  CameraBlendDefinition definition = LookupBlend(from, to);
  // The override's answer replaces the looked-up blend before the cut test, so it can turn a blend
  // into a cut or the reverse.
  if (const CameraBlendOverride& callback = B().blendOverride) definition = callback(from, to, definition, *this);
  if (definition.IsCut()) return;
  Blend blend;
  blend.to = to;
  blend.definition = definition;
  // A blend cut short, or a camera that is gone, leaves the last view shown
  // as the fixed starting point.
  blend.fromState = output_;
  if (!interrupted && from && from->isActiveAndEnabled()) {
    blend.from = from;
    blend.fromState = from->State();
  }
  blend_ = blend;
}

CameraState CameraBrain::Evaluate(VirtualCamera& live, float aspect, float deltaTime) {
  live.UpdateCameraState(aspect, deltaTime);
  if (!blend_) return live.State();
  // The outgoing camera keeps running during the blend. If it is disabled or destroyed midway,
  // fromState simply stays at its last view.
  if (VirtualCamera* from = blend_->from.Get(); from && from->isActiveAndEnabled()) {
    from->UpdateCameraState(aspect, deltaTime);
    blend_->fromState = from->State();
  }
  // With the default two-second EaseInOut, 0.5 seconds gives t = 0.25 and a weight of 0.0625 * 2.5
  // = 0.156.
  return CameraState::Lerp(blend_->fromState, live.State(), blend_->definition.Weight(blend_->elapsed));
}

void CameraBrain::Apply(const CameraState& state) {
  transform()->SetPositionAndAngle(state.FinalPosition(), state.rotation);
  // An unusable size is skipped, so the camera keeps its old one and no error is logged every
  // frame.
  if (Camera* camera = GetComponent<Camera>();
      camera && std::isfinite(state.orthographicSize) && state.orthographicSize > 0.0f) {
    camera->SetOrthographicSize(state.orthographicSize);
  }
}

}  // namespace engine
