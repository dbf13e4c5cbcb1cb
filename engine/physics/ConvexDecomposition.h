#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine::physics2d {

// Splits a closed outline (either winding, convex or not) into convex
// counter-clockwise pieces of at most `maxVertices` points each. Points
// closer than `weldDistance` are merged and straight-through points dropped.
// Returns false, with `problem` saying why, when nothing usable is left (fewer
// than three distinct points, no area). A self-crossing outline is replaced
// by its convex hull; that is reported in `problem` but still returns true.
bool DecomposePolygon(const std::vector<Vector2>& path, int maxVertices, float weldDistance,
                      std::vector<std::vector<Vector2>>& pieces, std::string* problem);

// Counter-clockwise convex hull of the points (empty for fewer than three
// points not on one line).
std::vector<Vector2> ConvexHull(std::vector<Vector2> points);

// Twice the signed area (counter-clockwise positive).
float SignedArea2(const std::vector<Vector2>& polygon);

}  // namespace engine::physics2d
