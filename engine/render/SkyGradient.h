#pragma once

#include "engine/asset/Fields.h"
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

// The backdrop: the whole view shaded from the sky's colour at the top to
// the horizon's at `horizonHeight` (0 bottom, 1 top of the view), and that
// colour below. With `useCameraBackground` the top is the camera's
// background colour (the world's camera colour), tinted by the skybox
// material's "_Tint" when the scene has one; with `horizonFromFog` the
// horizon is the scene's fog colour, else `horizonColor`. So a lighting
// change of the scene recolours the sky.
class SkyGradient : public Renderer {
 public:
  Color topColor{0.1f, 0.1f, 0.2f, 1.0f};
  Color horizonColor{0.4f, 0.3f, 0.5f, 1.0f};
  bool useCameraBackground = true;
  bool horizonFromFog = false;
  float horizonHeight = 0.0f;

  // The two colours as they would be drawn for this camera.
  Color TopFor(const Camera& camera) const;
  Color HorizonFor() const;

  Rect bounds() const override;
  bool alwaysVisible() const override { return true; }
  void Render(DrawContext& context) override;

  template <class V>
  void Fields(V& v) {
    Renderer::Fields(v);
    v("topColor", topColor);
    v("horizonColor", horizonColor);
    v("useCameraBackground", useCameraBackground);
    v("horizonFromFog", horizonFromFog);
    v("horizonHeight", horizonHeight);
  }
};

// The project's sorting layers, back to front, set when the asset loads.
//
//   { "type": "SortingLayerList", "names": ["Sky", "Background", "Default", "Road"] }
class SortingLayerList : public Asset {
 public:
  std::vector<std::string> names;
  void OnLoaded() override;

  template <class V>
  void Fields(V& v) {
    v("names", names);
  }
};

}  // namespace engine
