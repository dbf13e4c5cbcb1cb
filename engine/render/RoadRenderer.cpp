/*
 * Turns an edge collider's line into a closed band outline and draws it as a shaded fill, then a
 * glow, then the edge line. BuildBand stores the outline as the inherited polygon, upper points
 * first, and linePoints_ marks where the lower half begins. Bounds, colours and lines all rely on
 * that layout.
 */
#include "engine/render/RoadRenderer.h"

#include <algorithm>

#include "engine/asset/TypeRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/render/DrawContext.h"

namespace engine {

namespace {

Vector2 World(const Transform& t, Vector2 local) {
  const Vector3 w = t.TransformPoint(Vector3(local.x, local.y, 0.0f));
  return {w.x, w.y};
}

}  // namespace

void RoadRenderer::Awake() { BuildBand(); }

void RoadRenderer::RemapReferences(const CloneContext& context) { TypeRegistry::Remap(*this, context); }

EdgeCollider2D* RoadRenderer::Edge() const { return edge ? edge.Get() : GetComponent<EdgeCollider2D>(); }

void RoadRenderer::BuildBand() {
  const EdgeCollider2D* e = Edge();
  // Leaves any earlier outline in place when there is no usable line.
  if (!e || e->points().size() < 2) return;
  std::vector<Vector2> outline;
  outline.reserve(e->points().size() * 2);
  for (Vector2 p : e->points()) outline.push_back(p + e->offset());
  linePoints_ = static_cast<int>(outline.size());
  // Walking back along the line closes the outline without crossing: (0, 0), (4, 1) with a depth
  // of 9 adds (4, -8), then (0, -9).
  for (int i = linePoints_ - 1; i >= 0; --i) outline.emplace_back(outline[i].x, outline[i].y - bandDepth);
  SetShape(ShapeKind::Polygon);
  // The points already include the collider's offset. The inherited bounds add the shape's offset
  // and Render does not, so it has to be zero for both to agree.
  SetOffset({0.0f, 0.0f});
  SetPoints(std::move(outline));
}

Rect RoadRenderer::bounds() const {
  // Lines extend half their width to either side: with a glow of 0.7 and an edge of 0.14 the pad
  // is 0.35.
  Rect r = ShapeRenderer::bounds();
  // The glow reaches above the line.
  const float pad = std::max(glowWidth, edgeWidth) * 0.5f;
  return Rect::MinMaxRect(r.xMin() - pad, r.yMin() - pad, r.xMax() + pad, r.yMax() + pad);
}

void RoadRenderer::Render(DrawContext& context) {
  // Builds only while no line exists, so a later change to the collider needs a new BuildBand
  // call. The size check below rejects points replaced through SetPoints that no longer pair up.
  if (linePoints_ < 2) BuildBand();
  if (linePoints_ < 2 || static_cast<int>(points().size()) != linePoints_ * 2) return;
  const Transform& t = *transform();
  const Color tintNow = tint(0) * color();
  Color fill = ResolveColor(fillProperty).value_or(fillColor) * tintNow;
  Color line = ResolveColor(edgeProperty).value_or(edgeColor) * tintNow;
  // Replaces the colour after tinting, so the overlay is drawn untinted.
  if (const std::optional<Color> overlay = ResolveColor(kOverlayColor)) line = *overlay;
  if (const std::optional<float> alpha = ResolveFloat(kFillAlpha)) fill.a *= *alpha;

  std::vector<Vector2> world;
  world.reserve(points().size());
  for (Vector2 p : points()) world.push_back(World(t, p));
  const Color upper{fill.r * topBrightness, fill.g * topBrightness, fill.b * topBrightness, fill.a};
  const Color bottom{fill.r * bottomBrightness, fill.g * bottomBrightness, fill.b * bottomBrightness,
                     fill.a * bottomAlpha};
  std::vector<Color> colours(world.size(), upper);
  // Relies on the lower points following the upper ones in the outline.
  std::fill(colours.begin() + linePoints_, colours.end(), bottom);
  context.FillTriangles(world, FillFor(points()), colours);

  const std::span<const Vector2> top(world.data(), static_cast<size_t>(linePoints_));
  if (glowWidth > 0.0f && glowAlpha > 0.0f) {
    const float widths[] = {glowWidth};
    const Color glow[] = {Color(line.r, line.g, line.b, glowAlpha * line.a)};
    context.SetBlend(DrawBlend::Additive);
    context.GlowLine(top, widths, glow);
    // Back to normal blending, or the edge line would be added to the picture like the glow
    // beneath it.
    context.SetBlend(DrawBlend::Alpha);
  }
  if (edgeWidth > 0.0f) context.Polyline(top, edgeWidth, line, false);
}

}  // namespace engine
