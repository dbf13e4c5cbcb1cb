#pragma once

#include "engine/math/Color.h"
#include "engine/render/DrawCommand.h"

namespace engine {

struct BloomSettings;

// Where frames go: one BeginFrame, clears and draw commands in order, one
// EndFrame (which presents). Sizes are the logical screen size (Screen).
class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  virtual const char* name() const = 0;
  virtual void BeginFrame(int width, int height) = 0;
  virtual void Clear(Color color) = 0;
  virtual void Submit(const DrawCommand& command) = 0;
  // Blooms what has been drawn of the frame so far (the cameras' picture,
  // before the overlays); back ends without a picture of their own ignore it.
  virtual void ApplyBloom(const BloomSettings& settings) { (void)settings; }
  // False when nothing of the frame is looked at: the render pass then asks
  // the renderers and canvases for no geometry at all (headless play).
  virtual bool wantsGeometry() const { return true; }
  virtual void EndFrame() = 0;
};

}  // namespace engine
