#pragma once

#include <vector>

#include "engine/object/Signal.h"
#include "engine/render/DrawCommand.h"

namespace engine {

class Camera;
class Canvas;
class LayoutGroup;
class RectTransform;

// The UI's part of the frame, run as the renderer's camera and overlay
// passes (the drawing order is Canvas's): first the canvases take the
// screen's size, rectangles whose size changed tell their components, queued
// layouts are rebuilt (and sizes checked again), every rectangle's Transform
// is brought up to date and `onLayoutComplete` is raised; then each pass
// draws its canvas layers. The passes are added when the first canvas is
// enabled, and again after an engine Reset once one comes back.
class UISystem {
 public:
  static void Register(Canvas* canvas);
  static void Unregister(Canvas* canvas);
  static void Register(RectTransform* rect);
  static void Unregister(RectTransform* rect);
  static void Register(LayoutGroup* group);
  static void Unregister(LayoutGroup* group);

  // Enabled canvases on active objects, in the order they were enabled.
  static const std::vector<Canvas*>& canvases();
  // Canvases that draw their own layer (roots and nested overrides), in
  // drawing order (topmost last).
  static std::vector<Canvas*> DrawOrder();

  // Everything before the drawing: what the overlay pass runs first. Tests
  // call it to settle layouts without a frame.
  static void UpdateLayouts();
  // One overlay pass: the layouts (once a frame), then the overlay layers'
  // commands.
  static void Draw(std::vector<DrawCommand>& out);
  // The layers that are part of `camera`'s picture (null: the overlays).
  static void DrawLayers(const Camera* camera, std::vector<DrawCommand>& out);

  // Raised after the layouts are rebuilt, before the canvases are drawn.
  static Signal<>& onLayoutComplete();
};

}  // namespace engine
