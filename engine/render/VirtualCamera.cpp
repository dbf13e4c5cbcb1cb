/*
 * Keeps a registry of enabled cameras and builds a camera's state on update. The state starts from
 * the transform, is adjusted by an enabled framing body when there is a target, and passes through
 * the extensions stage by stage. It is then stored, and its position is written back to the
 * transform.
 */
#include "engine/render/VirtualCamera.h"

#include <algorithm>

#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/CameraExtension.h"
#include "engine/render/FramingTransposer.h"

namespace engine {

namespace {

struct Registry {
  std::vector<VirtualCamera*> cameras;
  unsigned long long nextSerial = 1;
  bool resetConnected = false;
};

// Connects its handlers on first use; the flag survives a reset, so they are connected only once.
Registry& R() {
  static Registry registry;
  if (!registry.resetConnected) {
    registry.resetConnected = true;
    Engine::onReset().Connect([] {
      registry.cameras.clear();
      registry.nextSerial = 1;
    });
    Physics2D::originShifted().Connect([](Vector2 offset) {
      for (VirtualCamera* c : registry.cameras) c->ShiftOrigin(offset);
    });
  }
  return registry;
}

}  // namespace

void VirtualCamera::OnEnable() {
  Registry& r = R();
  // Taken anew at every enable, so of two cameras with equal priority the one enabled last wins:
  // with serials 1 and 2, re-enabling the first gives it 3.
  activationSerial_ = r.nextSerial++;
  if (std::find(r.cameras.begin(), r.cameras.end(), this) == r.cameras.end()) r.cameras.push_back(this);
}

void VirtualCamera::OnDisable() {
  std::erase(R().cameras, this);
  // The next update then tells the framing body there is no previous state to continue from.
  previousValid_ = false;
}

void VirtualCamera::ShiftOrigin(Vector2 offset) {
  const Vector3 by{offset.x, offset.y, 0.0f};
  // The stored state has to move too, or it would stay in the old coordinates until the next
  // update.
  state_.rawPosition = state_.rawPosition - by;
  if (FramingTransposer* body = GetComponent<FramingTransposer>()) body->ShiftOrigin(offset);
}

void VirtualCamera::RemapReferences(const CloneContext& context) { follow = context.Remap(follow); }

const std::vector<VirtualCamera*>& VirtualCamera::All() { return R().cameras; }

VirtualCamera* VirtualCamera::HighestPriority() {
  VirtualCamera* best = nullptr;
  for (VirtualCamera* c : R().cameras) {
    if (!best || c->priority > best->priority ||
        (c->priority == best->priority && c->activationSerial_ > best->activationSerial_)) {
      best = c;
    }
  }
  return best;
}

void VirtualCamera::UpdateCameraState(float aspect, float deltaTime) {
  CameraState s;
  s.rawPosition = transform()->position();
  s.rotation = transform()->angle();
  s.orthographicSize = orthographicSize;
  const Transform* target = follow.Get();
  FramingTransposer* body = GetComponent<FramingTransposer>();
  if (target && body && body->enabled()) {
    const Vector3 p = target->position();
    body->MutateCameraState(s, {p.x, p.y}, aspect, deltaTime, previousValid_);
  }
  RunExtensions(CameraStage::Body, s, deltaTime);
  RunExtensions(CameraStage::Aim, s, deltaTime);
  RunExtensions(CameraStage::Noise, s, deltaTime);
  RunExtensions(CameraStage::Finalize, s, deltaTime);
  state_ = s;
  previousValid_ = true;
  // The next update starts from this position; rotation and size stay in state_ only.
  transform()->SetPosition(s.rawPosition);
}

void VirtualCamera::RunExtensions(CameraStage stage, CameraState& state, float deltaTime) {
  for (CameraExtension* e : GetComponents<CameraExtension>()) {
    if (e->enabled()) e->PostPipelineStageCallback(*this, stage, state, deltaTime);
  }
}

}  // namespace engine
