#pragma once

#include "engine/asset/Fields.h"
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

class PhysicsWorld2D;

// Colours and line width of the physics debug drawing.
struct PhysicsDebugStyle {
  Color staticColor{0.55f, 0.85f, 0.45f, 1.0f};
  Color dynamicColor{0.95f, 0.75f, 0.3f, 1.0f};
  Color kinematicColor{0.45f, 0.7f, 1.0f, 1.0f};
  Color triggerColor{0.85f, 0.4f, 0.9f, 1.0f};
  float fillAlpha = 0.35f;  // of the colour, inside closed shapes
  float lineWidthPixels = 2.0f;
  float sleepingDim = 0.6f;  // colour factor of resting bodies

  template <class V>
  void Fields(V& v) {
    v("staticColor", staticColor);
    v("dynamicColor", dynamicColor);
    v("kinematicColor", kinematicColor);
    v("triggerColor", triggerColor);
    v("fillAlpha", fillAlpha, FieldFlags::NonNegative);
    v("lineWidthPixels", lineWidthPixels, FieldFlags::Positive);
    v("sleepingDim", sleepingDim, FieldFlags::NonNegative);
  }
};

// Draws every collider of a physics world as it is in the simulation: boxes
// and polygons filled and outlined, circles with a spoke that shows the turn
// (wheels), edges and chains as lines; triggers in their own colour. Lets a
// person see the road and the bike before real visuals exist.
void DrawPhysicsWorld(const PhysicsWorld2D& world, DrawContext& context, const PhysicsDebugStyle& style = {});

// The drawing as a component: put it on any object of a scene and it draws
// the shared physics world on top of the sorting layer it is on.
class PhysicsDebugView : public Renderer {
 public:
  PhysicsDebugView();

  PhysicsDebugStyle style;

  Rect bounds() const override;
  bool alwaysVisible() const override { return true; }
  void Render(DrawContext& context) override;

  template <class V>
  void Fields(V& v) {
    Renderer::Fields(v);
    v("style", style);
  }
};

}  // namespace engine
