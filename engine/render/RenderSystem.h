#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/DrawCommand.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class Camera;
class NullRenderBackend;
class Renderer;

// The frame's render pass, run at the engine's Render hook: the camera
// brains show their live virtual cameras, then for each camera
// by depth, every renderer it sees, sorted, drawn through the active
// backend, then its camera passes, followed by the camera's bloom when it
// has one; the overlays
// come last, unbloomed. The hook is added when the first camera or renderer is enabled
// (or by Install), and again after each engine Reset once they come back.
// The back end's present (its EndFrame) is timed as the profiler marker
// PRESENT_MARKER, whichever back end is active.
class RenderSystem {
 public:
  // Adds the Render hook to the current engine context when it is missing.
  static void Install();

  // The active backend; null restores the built-in null backend. The backend
  // is kept across engine Resets (it belongs to the window).
  static void SetBackend(std::shared_ptr<RenderBackend> backend);
  static RenderBackend& backend();
  // The backend set with SetBackend; null while the built-in one is active.
  static std::shared_ptr<RenderBackend> installedBackend();
  // The built-in headless backend (active unless another was set).
  static NullRenderBackend& nullBackend();

  // One frame: what the Render hook runs.
  static void RenderFrame();
  // The renderers one camera would draw, in drawing order.
  static std::vector<Renderer*> CollectVisible(const Camera& camera);
  // Puts renderers in drawing order: sorting layer, sorting order, farther
  // first, order of enabling.
  static void SortForDrawing(std::vector<Renderer*>& renderers);

  static constexpr const char* PRESENT_MARKER = "Gfx.PresentFrame";

  // Cleared to this when no camera is enabled.
  static constexpr Color kNoCameraColor{0.094f, 0.11f, 0.157f, 1.0f};

  // Enabled renderers on active objects.
  static const std::vector<Renderer*>& renderers();

  // Renderer bookkeeping (its OnEnable/OnDisable); returns the enable serial.
  static unsigned long long Register(Renderer* renderer);
  static void Unregister(Renderer* renderer);

  // Frames drawn since the last engine Reset.
  static int framesRendered();

  // A pass drawn after every camera, before the frame is presented (the UI
  // canvases): it appends commands already in screen space. Passes run in
  // the order added and are forgotten at an engine Reset.
  using OverlayPass = std::function<void(std::vector<DrawCommand>& out)>;
  static int AddOverlayPass(OverlayPass pass);
  static void RemoveOverlayPass(int id);

  // A pass drawn as part of each camera's picture, after its renderers and
  // before its bloom (the canvases seen through that camera); commands are
  // in screen space. Kept like the overlay passes.
  using CameraPass = std::function<void(const Camera& camera, std::vector<DrawCommand>& out)>;
  static int AddCameraPass(CameraPass pass);
  static void RemoveCameraPass(int id);
};

}  // namespace engine
