#pragma once

#include <vector>

#include "engine/render/DrawCommand.h"

namespace engine::render {

// Soft edges for triangles in screen pixels: every outer edge (one used by
// a single triangle) gets a strip `width` pixels wide on its outer side that
// fades from the edge's colours to transparent, so a shape's outline is
// smoothed without multisampling. Corners share one outer point, set along
// the mean of the neighbouring edges' normals (capped for sharp corners).
// Appends to `vertices` and `indices`; `scratch` holds working memory
// between calls.
struct EdgeFringeScratch {
  std::vector<long long> edges;
  std::vector<Vector2> normals;
  std::vector<int> outer;
};
void AppendEdgeFringe(std::vector<DrawVertex>& vertices, std::vector<int>& indices, float width,
                      EdgeFringeScratch& scratch);

}  // namespace engine::render
