/*
 * Keeps the list of enabled cameras and converts points between world, screen and viewport space.
 * The conversions rest on pixelRect, which scales the fractional viewport by the target texture's
 * size, or the screen's without one, and on the transform's position and angle. World and viewport
 * points convert by way of screen space, so a change to the screen mapping reaches both.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/platform/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"

namespace engine {

namespace {

constexpr float kDegToRad = 0.017453292519943295f;

// Holds plain pointers and owns nothing: a camera has to leave through OnDisable before it dies.
// Being a function static, the list exists by its first use, whatever the order of static
// initialisation.
std::vector<Camera*>& Cameras() {
  static std::vector<Camera*> cameras;
  return cameras;
}

Vector2 Rotate(Vector2 v, float degrees) {
  if (degrees == 0.0f) return v;
  const float r = degrees * kDegToRad;
  const float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

namespace detail {
void ForgetCameras() { Cameras().clear(); }
}  // namespace detail

void Camera::OnEnable() {
  auto& v = Cameras();
  if (std::find(v.begin(), v.end(), this) == v.end()) v.push_back(this);
  RenderSystem::Install();
}

void Camera::OnDisable() { std::erase(Cameras(), this); }

Camera* Camera::main() {
  const auto& v = Cameras();
  for (Camera* c : v) {
    if (c->CompareTag(kMainCameraTag)) return c;
  }
  return v.empty() ? nullptr : v.front();
}

// Hands out the live list itself, so enabling or disabling a camera while walking it invalidates
// the walk.
const std::vector<Camera*>& Camera::allCameras() { return Cameras(); }

void Camera::SetOrthographicSize(float size) {
  // Zero must stay out because pixelsPerUnit divides by the size. A refused value leaves the old
  // size in place.
  if (!std::isfinite(size) || size <= 0.0f) {
    Debug::LogError("Camera: orthographic size must be positive and finite", this);
    return;
  }
  orthographicSize_ = size;
}

Rect Camera::pixelRect() const {
  const RenderTexture* target = targetTexture_.get();
  const float w = static_cast<float>(target ? target->width() : Screen::width());
  const float h = static_cast<float>(target ? target->height() : Screen::height());
  return {rect_.x * w, rect_.y * h, rect_.width * w, rect_.height * h};
}

int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }

float Camera::aspect() const {
  const Rect r = pixelRect();
  return r.width / std::max(r.height, 1.0f);
}

// The view's full height is twice the size: 1080 pixels at size 5 give 108 pixels per unit.
float Camera::pixelsPerUnit() const { return pixelRect().height / (2.0f * orthographicSize_); }

Camera::ScreenProjection Camera::screenProjection() const {
  const Transform* t = transform();
  ScreenProjection p;
  p.position = t->position();
  // The world turns against the camera, hence the minus; ScreenToWorldPoint turns back by the
  // plain angle.
  const float degrees = -t->angle();
  p.turned = degrees != 0.0f;
  if (p.turned) {
    const float r = degrees * kDegToRad;
    p.cos = std::cos(r);
    p.sin = std::sin(r);
  }
  const Rect pixels = pixelRect();
  p.pixelsPerUnit = pixels.height / (2.0f * orthographicSize_);
  p.centre = pixels.center();
  return p;
}

Vector3 Camera::ScreenProjection::Apply(Vector3 world) const {
  Vector2 local{world.x - position.x, world.y - position.y};
  if (turned) local = {local.x * cos - local.y * sin, local.x * sin + local.y * cos};
  // With a 1920 by 1080 view of size 5 and an unturned camera at (1, 1), the world point (3, 2) is
  // (2, 1) locally and lands on (2 * 108 + 960, 1 * 108 + 540) = (1176, 648).
  return {local.x * pixelsPerUnit + centre.x, local.y * pixelsPerUnit + centre.y, world.z - position.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return screenProjection().Apply(world); }

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  const Transform* t = transform();
  const Vector3 cam = t->position();
  const float ppu = pixelsPerUnit();
  const Vector2 centre = pixelRect().center();
  // Undoes Apply in reverse order: centre, scale, then rotation. Rotating first would turn the
  // point about the screen's corner instead of the view's centre.
  const Vector2 local{(screen.x - centre.x) / ppu, (screen.y - centre.y) / ppu};
  const Vector2 w = Rotate(local, t->angle());
  return {cam.x + w.x, cam.y + w.y, cam.z + screen.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const { return ScreenToViewportPoint(WorldToScreenPoint(world)); }
Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  return ScreenToWorldPoint(ViewportToScreenPoint(viewport));
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
  const Rect r = pixelRect();
  // The floor of one pixel keeps an empty viewport from dividing by zero.
  return {(screen.x - r.x) / std::max(r.width, 1.0f), (screen.y - r.y) / std::max(r.height, 1.0f), screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
  const Rect r = pixelRect();
  return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Rect Camera::worldViewBounds() const {
  const Transform* t = transform();
  const Vector3 cam = t->position();
  const float hh = orthographicSize_;
  const float hw = hh * aspect();
  const float angle = t->angle();
  if (angle == 0.0f) return Rect::MinMaxRect(cam.x - hw, cam.y - hh, cam.x + hw, cam.y + hh);
  // A turned view gets the upright box around its four corners, which is larger than the view:
  // half extents of 5 by 5 at 45 degrees grow to about 7.07 each way. Sees can therefore accept a
  // box that lies just outside a turned view.
  float minX = cam.x, minY = cam.y, maxX = cam.x, maxY = cam.y;
  const Vector2 corners[] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
  for (Vector2 c : corners) {
    const Vector2 w = Rotate(c, angle);
    minX = std::min(minX, cam.x + w.x);
    maxX = std::max(maxX, cam.x + w.x);
    minY = std::min(minY, cam.y + w.y);
    maxY = std::max(maxY, cam.y + w.y);
  }
  return Rect::MinMaxRect(minX, minY, maxX, maxY);
}

bool Camera::Sees(const Rect& b) const {
  const Rect view = worldViewBounds();
  // Touching edges count: a zero-size renderer on the border is still drawn.
  return b.xMax() >= view.xMin() && b.xMin() <= view.xMax() && b.yMax() >= view.yMin() && b.yMin() <= view.yMax();
}

const BloomSettings* Camera::activeBloom() const {
  const PostProcessProfile* profile = postProcess_.Get();
  if (!profile || !profile->bloom || !profile->bloom->active) return nullptr;
  // Points at the profile's own settings rather than a copy, so later tuning shows through it.
  return &*profile->bloom;
}

}  // namespace engine
