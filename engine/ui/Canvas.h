#pragma once

#include <vector>

#include "engine/asset/Fields.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/render/DrawCommand.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Camera;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };
ENGINE_ENUM_NAMES(RenderMode, ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace)

// The root of a UI tree: every active image and text below it is drawn, in
// hierarchy order (a parent before its children, children in sibling order).
// A canvas nested in another draws with it, unless `overrideSorting`: then it
// is a layer of its own at its own `sortingOrder`, still faded and clipped by
// the groups and masks above it, and seen through its root's camera.
//
// Drawing order, one rule: a root canvas seen through an enabled camera
// (ScreenSpaceCamera with `worldCamera`, WorldSpace) is part of that camera's
// picture, drawn after its renderers and before its bloom; every other layer
// is an overlay, drawn after all cameras. Within a camera, and among the
// overlays, layers go by `sortingOrder`, then an enclosing layer before the
// layers nested in it, then by order of enabling.
//
// As a screen overlay the canvas covers the screen: one canvas unit is
// `scaleFactor` screen pixels and the canvas's world space is the screen's
// pixel space (origin at the lower left, y up). With a camera it covers that
// camera's view at `planeDistance` in front of it, and its world space is
// the camera's; without a camera it acts as an overlay. In world space it
// stays as placed and is seen through the main camera (or `worldCamera`).
//
//   { "name": "Canvas", "components": [ { "type": "RectTransform" },
//       { "type": "Canvas", "sortingOrder": 10 },
//       { "type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1080, 1920] } ] }
class Canvas : public UIBehaviour {
 public:
  template <class V>
  void Fields(V& v) {
    v("renderMode", renderMode);
    v("scaleFactor", scaleFactor_, FieldFlags::Positive);
    v("worldCamera", worldCamera);
    v("planeDistance", planeDistance);
    v("sortingOrder", sortingOrder);
    v("overrideSorting", overrideSorting);
  }

  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> worldCamera;
  float planeDistance = 100.0f;
  int sortingOrder = 0;
  bool overrideSorting = false;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  float scaleFactor() const { return scaleFactor_; }
  // Values that are not positive are refused.
  void SetScaleFactor(float factor);

  bool isRootCanvas() const;
  Canvas* rootCanvas() const;
  // A root canvas, or a nested one with `overrideSorting`.
  bool drawsOwnLayer() const { return overrideSorting || isRootCanvas(); }
  // The layer this canvas's graphics draw in: itself, or the nearest
  // enclosing canvas that draws its own layer.
  const Canvas& layer() const;
  // The camera through which screen points reach this canvas (a nested
  // canvas: its root's): none for an overlay.
  Camera* eventCamera() const;
  // The enabled camera whose picture this layer is part of; null for an
  // overlay.
  Camera* drawingCamera() const;

  // Places the root rectangle over the screen (overlay, camera).
  void UpdateRootRect();

  // World (canvas space) point to screen pixels, and back.
  Vector2 WorldToScreen(Vector3 world) const;
  Vector3 ScreenToWorld(Vector2 screen) const;

  // Order of enabling, for ties of the sorting order.
  unsigned long long enableSerial() const { return enableSerial_; }

 private:
  float scaleFactor_ = 1.0f;
  unsigned long long enableSerial_ = 0;
};

}  // namespace engine
