/*
 * Keeps the drawn bike in step with the physics bike and controls how it looks. The mesh load and
 * unload are tied to Awake and OnDestroy. Setting a physics wheel enables the component, which
 * lets LateUpdate copy that wheel's angle; clearing it disables the component again. Colours and
 * visibility are applied to the whole renderer list, skipping empty entries.
 */
#include "gameplay/player/PlayerVehicle.h"

#include "core/log/DevLog.h"
#include "core/util/AddressableBase.h"
#include "engine/asset/TypeRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Renderer.h"
#include "gameplay/run/RunState.h"
#include "gameplay/track/ElementColors.h"
#include "gameplay/worlds/ModeVisualSettings.h"

namespace flipride {

void PlayerVehicle::RemapReferences(const engine::CloneContext& context) {
  engine::TypeRegistry::Remap(*this, context);
}

void PlayerVehicle::Awake() {
  // Kept as the base offset that SetLocalPositionAndRotation adds, so it has to be read before the
  // model is moved.
  localPosition_ = transform()->localPosition();
  CheckEnableUpdate();
  if (ZK::AddressableBase* mesh = vehicleMeshAddressable.Get()) mesh->Load({});
}

void PlayerVehicle::OnDestroy() {
  if (ZK::AddressableBase* mesh = vehicleMeshAddressable.Get()) mesh->Unload();
}

void PlayerVehicle::LateUpdate() {
  const engine::Transform* physics = wheelPhysicsTrans.Get();
  // The wheel can be destroyed while this component is still enabled, because the enabled state is
  // only worked out again in CheckEnableUpdate.
  if (!physics) return;
  for (const auto& wheel : wheelPositions) {
    if (wheel) wheel->SetAngle(physics->angle());
  }
}

void PlayerVehicle::SetWheelTransform(engine::Transform* physicsWheel) {
  wheelPhysicsTrans = physicsWheel;
  CheckEnableUpdate();
}

void PlayerVehicle::CheckEnableUpdate() { SetEnabled(static_cast<bool>(wheelPhysicsTrans)); }

void PlayerVehicle::SetMaterial(const IVehicleColorCard* card, int rank) {
  engine::Material* material = card ? card->GetItem(rank) : nullptr;
  const ModeVisualSettings* settings = ModeVisualsOf(runState.Get());
  engine::MaterialPropertyBlock block;
  for (const auto& r : renderers) {
    if (!r) continue;
    // With settings, a null material is still passed on; without them, a null material leaves the
    // renderers as they are.
    if (settings) {
      settings->SetCardColors(block, *r, material);
    } else if (material) {
      // Outside a mode (a track ride) the card's colours still show.
      r->SetSharedMaterial(material);
    }
  }
}

void PlayerVehicle::SetRenderersEnabled(bool enabled) {
  for (const auto& r : renderers) {
    if (r) r->SetEnabled(enabled);
  }
}

void PlayerVehicle::DisableRenderers() { SetRenderersEnabled(false); }
void PlayerVehicle::EnableRenderers() { SetRenderersEnabled(true); }

void PlayerVehicle::SetLocalPositionAndRotation(engine::Vector3 pos, float angle) {
  // `pos` is relative to the position at creation: a model created at (0, 0.5) and given (1, 0)
  // ends at (1, 0.5). The angle is set as given, with no offset.
  transform()->SetLocalPosition(pos + localPosition_);
  transform()->SetLocalAngle(angle);
}

ZK::AddressableBase* PlayerVehicle::GetAddressable() {
  ZK::AddressableBase* found = GetComponent<ZK::AddressableBase>();
  if (!found) found = gameObject()->GetComponentInChildren<ZK::AddressableBase>(true);
  if (!found) {
    ZK::DevLog::LogError(this, CATEGORY, "Failed to find AddressableBase: " + gameObject()->name());
    return nullptr;
  }
  // Only stores the loader for Awake and OnDestroy to use; it starts no load. A failed search
  // leaves the field unchanged.
  vehicleMeshAddressable = found;
  return found;
}

}  // namespace flipride
