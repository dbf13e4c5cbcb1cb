#pragma once

#include <string>

#include "engine/asset/Fields.h"
#include "engine/math/Color.h"
#include "engine/object/Ref.h"
#include "engine/render/ShapeRenderer.h"

namespace engine {

class EdgeCollider2D;

// The road drawn from its collider: a filled band hanging `bandDepth` below
// the edge collider's line, shaded from the fill colour at the top to a
// darker, fading bottom, with a bright edge line on the riding surface and a
// soft glow around it. The colours are the renderer's properties
// `fillProperty` and `edgeProperty` (the road pieces write the world's
// road colours there), else `fillColor` and `edgeColor`; a material float
// "_FillAlpha" makes the band see-through (glass), a colour "OverlayColor"
// (magnetic road) recolours the edge and its glow.
//
// As a ShapeRenderer its polygon is the band's outline in the object's
// space (BuildBand), so effects that follow a piece's shape read it.
class RoadRenderer : public ShapeRenderer {
 public:
  static constexpr const char* kFillAlpha = "_FillAlpha";
  static constexpr const char* kOverlayColor = "OverlayColor";

  Ref<EdgeCollider2D> edge;
  float bandDepth = 9.0f;
  float edgeWidth = 0.14f;
  float glowWidth = 0.7f;
  float glowAlpha = 0.35f;
  // The band's top is the fill darkened to `topBrightness`; its bottom to
  // `bottomBrightness`, faded to `bottomAlpha`.
  float topBrightness = 0.55f;
  float bottomBrightness = 0.12f;
  float bottomAlpha = 1.0f;
  std::string fillProperty = "_PrimaryColor";
  std::string edgeProperty = "_PrimaryColor";
  Color fillColor{0.2f, 0.2f, 0.3f, 1.0f};
  Color edgeColor = Color::white();

  void Awake() override;
  void RemapReferences(const CloneContext& context) override;
  // Takes the line from the edge collider (its points and offset) and makes
  // the band's outline; also done on the first draw.
  void BuildBand();
  // Number of points of the riding line (the first points of the outline).
  int linePointCount() const { return linePoints_; }

  Rect bounds() const override;
  void Render(DrawContext& context) override;

  template <class V>
  void Fields(V& v) {
    ShapeRenderer::Fields(v);
    v("edge", edge);
    v("bandDepth", bandDepth, FieldFlags::NonNegative);
    v("edgeWidth", edgeWidth, FieldFlags::NonNegative);
    v("glowWidth", glowWidth, FieldFlags::NonNegative);
    v("glowAlpha", glowAlpha, FieldFlags::NonNegative);
    v("topBrightness", topBrightness, FieldFlags::NonNegative);
    v("bottomBrightness", bottomBrightness, FieldFlags::NonNegative);
    v("bottomAlpha", bottomAlpha, FieldFlags::NonNegative);
    v("fillProperty", fillProperty);
    v("edgeProperty", edgeProperty);
    v("fillColor", fillColor);
    v("edgeColor", edgeColor);
  }

 private:
  EdgeCollider2D* Edge() const;

  int linePoints_ = 0;
};

}  // namespace engine
