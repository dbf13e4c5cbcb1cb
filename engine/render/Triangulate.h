#pragma once

#include <vector>

#include "engine/math/Vector2.h"

namespace engine::render {

// Triangles (three indices each) covering a simple polygon of either
// winding, by ear clipping. Appends to `indices`, offset by `base`. Returns
// false for fewer than three points or an outline that cannot be clipped
// (self-crossing); what was clipped so far is kept and the rest is fanned.
bool TriangulatePolygon(const std::vector<Vector2>& polygon, std::vector<int>& indices, int base = 0);

}  // namespace engine::render
