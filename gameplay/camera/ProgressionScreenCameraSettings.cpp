/*
 * Switches the camera rig between its normal view and the progression screen's view of the bike.
 * Initialize must come first: it stores the rig and the main camera's mask that Disable later
 * restores. Enable and Disable both go through Switch, with opposite layer, mask, priority and
 * colour.
 */
#include "gameplay/camera/ProgressionScreenCameraSettings.h"

#include <limits>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "gameplay/camera/CameraRig.h"
#include "gameplay/player/Player.h"

namespace flipride {

namespace {

void SetLayerWithChildren(engine::GameObject* go, int layer) {
  if (!go) return;
  go->SetLayer(layer);
  engine::Transform* t = go->transform();
  for (int i = 0; i < t->childCount(); ++i) SetLayerWithChildren(t->GetChild(i)->gameObject(), layer);
}

}  // namespace

void ProgressionScreenCameraSettings::Initialize(CameraRig& rig) {
  rig_ = &rig;
  defaultLayer = 0;  // the "Default" layer
  const engine::Camera* main = rig.MainCamera();
  // Read before any switch, since Enable overwrites the main camera's mask. Without a main camera,
  // -1 has all bits set and so covers every layer.
  defaultCullingMask = main ? main->cullingMask() : -1;
  // One bit per layer: layer 8 gives 256. Masking with 31 keeps the shift within the 32 bits of
  // the mask.
  targetCullingMask = static_cast<std::int32_t>(1u << (static_cast<unsigned>(targetCullingLayer) & 31u));
  if (engine::VirtualCamera* preview = previewCam.Get()) preview->gameObject()->SetLayer(targetCullingLayer);
}

void ProgressionScreenCameraSettings::EnableProgressionScreen(Player* player) {
  Switch(player, targetCullingLayer, targetCullingMask, std::numeric_limits<std::int32_t>::max(),
         targetBackgroundColor);
}

void ProgressionScreenCameraSettings::DisableProgressionScreen(Player* player) {
  Switch(player, defaultLayer, defaultCullingMask, 0, defaultBackgroundColor);
}

void ProgressionScreenCameraSettings::Switch(Player* player, int layer, int cullingMask, int previewPriority,
                                             engine::Color background) {
  CameraRig* rig = rig_.Get();
  if (!rig) return;
  const engine::CameraBlendDefinition blend{engine::CameraBlendStyle::EaseInOut, blendDuration};
  // Set before the priority changes, so that the resulting camera change already finds this blend;
  // the background fade uses the same duration.
  rig->SetCameraBlendOverride(engine::CameraBrain::AlwaysBlend(blend));
  if (player) SetLayerWithChildren(player->vehicleContainer.Get(), layer);
  if (engine::Camera* main = rig->MainCamera()) main->SetCullingMask(cullingMask);
  if (engine::VirtualCamera* preview = previewCam.Get()) preview->SetPriority(previewPriority);
  rig->FadeBackgroundColor(background, blendDuration);
}

}  // namespace flipride
