#pragma once

#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine::uigeometry {

using Polygon = std::vector<Vector2>;

// Outlines, counter-clockwise.
Polygon RectOutline(const Rect& r);
// Corners rounded with `radius` (limited to half the shorter side).
Polygon RoundedRectOutline(const Rect& r, float radius);
Polygon EllipseOutline(Vector2 center, Vector2 radii, int segments = 48);

// The part of `polygon` inside the convex, counter-clockwise `clip`
// (Sutherland-Hodgman); empty when nothing is left.
Polygon ClipToConvex(const Polygon& polygon, const Polygon& clip);
Polygon ClipToRect(const Polygon& polygon, const Rect& clip);

// The pieces (each convex) that a radial fill of `amount` (0..1) shows of
// `area`: a pie around the centre, starting at the bottom (origin 0), the
// right (1), the top (2) or the left (3), turning clockwise or not.
std::vector<Polygon> RadialFillPieces(const Rect& area, float amount, int origin, bool clockwise);

}  // namespace engine::uigeometry
