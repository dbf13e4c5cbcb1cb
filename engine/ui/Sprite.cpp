/*
 * Maps a sprite's unit-square shapes onto a rectangle as coloured outlines, passed to a visitor
 * one at a time in stored order, and looks sprites up in an atlas.
 */
#include "engine/ui/Sprite.h"

#include <algorithm>

#include "engine/ui/UIGeometry.h"

namespace engine {

namespace {

Vector2 MapPoint(const Rect& area, Vector2 unit) {
  return {area.x + unit.x * area.width, area.y + unit.y * area.height};
}

}  // namespace

void Sprite::ForEachOutline(const Rect& area,
                            const std::function<void(const std::vector<Vector2>&, Color)>& visit) const {
  const float shortSide = std::min(std::abs(area.width), std::abs(area.height));
  for (const UISpriteShape& shape : shapes) {
    const Vector2 lo = MapPoint(area, shape.min), hi = MapPoint(area, shape.max);
    // The corners are sorted because a shape's min and max may be swapped, or the area may have a
    // negative size.
    const Rect box =
        Rect::MinMaxRect(std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::max(lo.x, hi.x), std::max(lo.y, hi.y));
    std::vector<Vector2> outline;
    switch (shape.kind) {
      case UISpriteShapeKind::Rectangle:
        outline = uigeometry::RectOutline(box);
        break;
      case UISpriteShapeKind::RoundedRectangle:
        // The radius is a fraction of the area's shorter side, not of the shape's: 0.1 over 200 by
        // 50 gives 5.
        outline = uigeometry::RoundedRectOutline(box, shape.radius * shortSide);
        break;
      case UISpriteShapeKind::Ellipse:
        outline = uigeometry::EllipseOutline(box.center(), box.size() * 0.5f);
        break;
      case UISpriteShapeKind::Polygon:
        for (Vector2 p : shape.points) outline.push_back(MapPoint(area, p));
        break;
    }
    // Fewer than three points enclose nothing, so such a polygon is skipped.
    if (outline.size() >= 3) visit(outline, shape.color);
  }
}

Sprite* SpriteAtlas::Get(int index) const {
  if (index < 0 || index >= static_cast<int>(sprites.size())) return nullptr;
  return sprites[static_cast<size_t>(index)].Get();
}

Sprite* SpriteAtlas::Find(std::string_view name) const {
  for (const Ref<Sprite>& s : sprites) {
    // Empty references are passed over, and the first of several equal names wins.
    if (s && s->name() == name) return s.Get();
  }
  return nullptr;
}

}  // namespace engine
