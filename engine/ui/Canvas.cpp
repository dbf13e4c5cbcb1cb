/*
 * Ties a canvas to the screen or a camera and answers which layer and camera its graphics belong
 * to. Enabling registers it with UISystem under a fresh serial number. UpdateRootRect derives the
 * root rectangle from scaleFactor_, so a new factor takes effect at its next call. A nested canvas
 * asks its root for the camera, and the point conversions treat world and screen pixels as equal
 * when there is none.
 */
#include "engine/ui/Canvas.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/platform/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {

unsigned long long nextCanvasSerial = 1;

// Writes the root rectangle only where it differs, so a still screen leaves
// the rectangle's change flag alone.
void PlaceRoot(RectTransform& rect, Vector3 position, float angle, float scale, Vector2 size) {
  Transform* t = rect.transform();
  // A root canvas has no parent rectangle: its anchored position is its
  // local position.
  const Vector3 local = t->parent() ? t->parent()->InverseTransformPoint(position) : position;
  if (rect.anchoredPosition() != Vector2(local.x, local.y)) rect.SetAnchoredPosition({local.x, local.y});
  // The anchored position covers only x and y, so depth is compared and written on its own.
  if (t->localPosition().z != local.z) t->SetLocalPosition({t->localPosition().x, t->localPosition().y, local.z});
  if (t->angle() != angle) t->SetAngle(angle);
  if (t->localScale() != Vector3(scale, scale, 1.0f)) t->SetLocalScale({scale, scale, 1.0f});
  if (rect.pivot() != Vector2(0.5f, 0.5f)) rect.SetPivot({0.5f, 0.5f});
  if (rect.sizeDelta() != size) rect.SetSizeDelta(size);
  rect.SyncTransform();
}

}  // namespace

void Canvas::Awake() {
  if (!gameObject()->GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
  // A canvas enabled again takes a higher number, so it sorts after those already enabled when
  // sortingOrder ties.
  enableSerial_ = nextCanvasSerial++;
  UISystem::Register(this);
}

void Canvas::OnDisable() { UISystem::Unregister(this); }

void Canvas::SetScaleFactor(float factor) {
  // Written as a negation so that NaN is refused too; UpdateRootRect divides by this value.
  if (!(factor > 0.0f)) {
    Debug::LogError("Canvas: a scale factor must be above 0", this);
    return;
  }
  scaleFactor_ = factor;
}

bool Canvas::isRootCanvas() const {
  const Transform* parent = transform()->parent();
  return parent == nullptr || parent->gameObject()->GetComponentInParent<Canvas>(true) == nullptr;
}

Canvas* Canvas::rootCanvas() const {
  Canvas* root = const_cast<Canvas*>(this);
  // Walks to the very top, so the outermost canvas wins, disabled ones included.
  for (Transform* t = transform()->parent(); t; t = t->parent()) {
    if (Canvas* c = t->gameObject()->GetComponent<Canvas>()) root = c;
  }
  return root;
}

// The loop ends at the root at the latest, since a root canvas draws its own layer; a canvas that
// fails the test therefore has an enclosing canvas to step to.
const Canvas& Canvas::layer() const {
  const Canvas* c = this;
  while (!c->drawsOwnLayer()) c = c->transform()->parent()->gameObject()->GetComponentInParent<Canvas>(true);
  return *c;
}

Camera* Canvas::drawingCamera() const {
  Camera* camera = eventCamera();
  return camera && camera->isActiveAndEnabled() ? camera : nullptr;
}

Camera* Canvas::eventCamera() const {
  if (!isRootCanvas()) return rootCanvas()->eventCamera();
  switch (renderMode) {
    case RenderMode::ScreenSpaceOverlay:
      return nullptr;
    case RenderMode::ScreenSpaceCamera:
      return worldCamera.Get();
    case RenderMode::WorldSpace:
      return worldCamera ? worldCamera.Get() : Camera::main();
  }
  return nullptr;
}

void Canvas::UpdateRootRect() {
  RectTransform* rect = rectTransform();
  if (rect == nullptr || !isRootCanvas() || renderMode == RenderMode::WorldSpace) return;
  const Vector2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
  const Camera* camera = eventCamera();
  // For a 1080x1920 screen and factor 2 the rectangle is 540x960 units at scale 2, centred on
  // (540, 960).
  if (camera == nullptr) {
    PlaceRoot(*rect, {screen.x * 0.5f, screen.y * 0.5f, 0.0f}, 0.0f, scaleFactor_, screen / scaleFactor_);
    return;
  }
  const Rect view = camera->pixelRect();
  const Vector3 centre = camera->ScreenToWorldPoint({view.center().x, view.center().y, planeDistance});
  // At 100 pixels per unit and factor 2 the scale is 0.02: a view 800 pixels wide gives 400 units,
  // which span 8 world units.
  const float worldPerPixel = 1.0f / camera->pixelsPerUnit();
  PlaceRoot(*rect, centre, camera->transform()->angle(), scaleFactor_ * worldPerPixel, view.size() / scaleFactor_);
}

Vector2 Canvas::WorldToScreen(Vector3 world) const {
  const Camera* camera = eventCamera();
  if (camera == nullptr) return {world.x, world.y};
  const Vector3 s = camera->WorldToScreenPoint(world);
  return {s.x, s.y};
}

Vector3 Canvas::ScreenToWorld(Vector2 screen) const {
  const Camera* camera = eventCamera();
  if (camera == nullptr) return {screen.x, screen.y, 0.0f};
  return camera->ScreenToWorldPoint({screen.x, screen.y, planeDistance});
}

}  // namespace engine
