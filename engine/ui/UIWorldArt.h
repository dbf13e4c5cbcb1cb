#pragma once

#include <memory>
#include <vector>

#include "engine/asset/Fields.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "engine/render/DrawCommand.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Camera;
class GameObject;

// World art inside a UI rectangle: every renderer of `source` and its
// children (shape sprites, a bike with its cosmetics, a trail, a particle
// effect) drawn as the world would draw it, scaled to fit the rectangle
// (less `padding` on each side, a fraction of its size), coloured by the
// graphic's colour and alpha, and cut by the masks above it.
//
// The source may be an inactive copy, which no world camera draws: still art
// is drawn from it once and kept until its size on screen changes or
// SetDirty is called; with `cacheAsTexture` it is kept as a picture of its
// size on screen, so a grid of cards costs one textured quad a card a frame
// (else the kept geometry is drawn again). A `live` source (a playing trail or effect, active on a layer no
// world camera culls) is drawn afresh every frame. The world box shown is
// `frame`, or, while it is empty, the box around the source's renderers.
//
//   { "type": "UIWorldArt", "padding": 0.08, "frame": [-1.2, -0.8, 2.4, 1.6] }
class UIWorldArt : public Graphic {
 public:
  template <class V>
  void Fields(V& v) {
    Graphic::Fields(v);
    v("source", source_);
    v("frame", frame);
    v("padding", padding);
    v("preserveAspect", preserveAspect);
    v("live", live);
    v("cacheAsTexture", cacheAsTexture);
  }

  Rect frame;
  float padding = 0.05f;
  bool preserveAspect = true;
  bool live = false;
  bool cacheAsTexture = true;

  UIWorldArt() { raycastTarget = false; }

  GameObject* source() const { return source_.Get(); }
  // With `owned`, the source is destroyed with the art or when another
  // takes its place (a copy made for it).
  void SetSource(GameObject* source, bool owned = false);
  // The source's look changed (colours, parts): it is drawn again.
  void SetDirty() { captured_ = false; }

  // How many times the source was drawn (the rest came from what was kept).
  int captureCount() const { return captures_; }
  // The screen rectangle the art was last fitted into.
  Rect lastScreenRect() const { return lastFit_; }
  // The picture still art is kept in (null before it is drawn, for live art
  // and without `cacheAsTexture`).
  const RenderTexture* keptTexture() const { return texture_.get(); }

  void Populate(UIDrawContext& context) override;
  void OnDestroy() override;

 private:
  // The source drawn into `pixels` (width, height) of screen: its commands
  // kept with positions as fractions of the framed box.
  void Capture(Vector2 pixels);
  Rect FramedBox() const;
  static Camera& CaptureCamera();
  void DrawKeptGeometry(UIDrawContext& context, const Rect& fit, Color tint) const;
  void DrawKeptTexture(UIDrawContext& context, const Rect& fit, Color tint) const;

  Ref<GameObject> source_;
  std::vector<DrawCommand> kept_;
  std::unique_ptr<RenderTexture> texture_;
  Rect keptFrame_;
  Vector2 keptPixels_;
  Rect lastFit_;
  bool owned_ = false;
  bool captured_ = false;
  bool textureStale_ = false;
  int captures_ = 0;
};

}  // namespace engine
