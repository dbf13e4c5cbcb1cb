/*
 * Awake() listens for banner changes, and both those events and OnEnable() lead to Adjust(), which
 * turns the banners' pixel offsets into fractions of the screen height. With no banner service the
 * camera gets the full height.
 */
#include "gameplay/camera/CameraRectAdjuster.h"

#include <algorithm>

#include "engine/asset/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "gameplay/run/ports/PlatformServicesPorts.h"
#include "gameplay/run/ports/Port.h"

namespace flipride {

void CameraRectAdjuster::RemapReferences(const engine::CloneContext& context) {
  engine::TypeRegistry::Remap(*this, context);
}

void CameraRectAdjuster::Awake() { BannerEvents::OnBannerChanged.AddListener({this, &CameraRectAdjuster::Adjust}); }

void CameraRectAdjuster::OnDestroy() {
  BannerEvents::OnBannerChanged.RemoveListener({this, &CameraRectAdjuster::Adjust});
}

void CameraRectAdjuster::OnEnable() { Adjust(); }

void CameraRectAdjuster::Adjust() {
  // A change while disabled is dropped here; OnEnable() recomputes from the current offsets.
  if (!isActiveAndEnabled()) return;
  engine::Camera* camera = mainCamera.Get();
  if (!camera) return;
  const IBannerManager* banners = Port<IBannerManager>::Current();
  const float bottomOffset = banners ? banners->bottomOffset() : 0.0f;
  const float topOffset = banners ? banners->topOffset() : 0.0f;
  float bottom = 0.0f, top = 0.0f;
  if (!engine::Mathf::Approximately(bottomOffset, 0.0f) || !engine::Mathf::Approximately(topOffset, 0.0f)) {
    const float height = static_cast<float>(std::max(engine::Screen::height(), 1));
    // On a screen 2000 pixels high, 100 pixels left after the safety margin give 0.05; with no top
    // banner the viewport height becomes 0.95.
    bottom = std::max(bottomOffset - IBannerManager::SAFETY_PIXELS, 0.0f) / height;
    top = std::max(topOffset - IBannerManager::SAFETY_PIXELS, 0.0f) / height;
  }
  engine::Rect r = camera->rect();
  r.y = bottom;
  r.height = 1.0f - bottom - top;
  camera->SetRect(r);
}

}  // namespace flipride
