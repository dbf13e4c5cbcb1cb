/*
 * Cuts triangle geometry to an axis-aligned box. Bounds settles the two cheap cases, wholly inside
 * and wholly outside; otherwise a triangle passes through the four box sides in turn, and what
 * remains is split into triangles again. The command is rewritten only in that last case.
 */
#include "engine/ui/UIClip.h"

#include <algorithm>
#include <vector>

namespace engine::uiclip {

namespace {

DrawVertex Lerp(const DrawVertex& a, const DrawVertex& b, float t) {
  return {a.position + (b.position - a.position) * t, Color::Lerp(a.color, b.color, t), a.uv + (b.uv - a.uv) * t};
}

// One side of the clip box: the coordinate along `axis` kept on the side of
// `limit` given by `keepAbove`.
struct Edge {
  int axis;
  float limit;
  bool keepAbove;

  float Value(const DrawVertex& v) const { return axis == 0 ? v.position.x : v.position.y; }
  // The limit itself counts as inside, so a corner lying on the edge is kept.
  bool Inside(const DrawVertex& v) const { return keepAbove ? Value(v) >= limit : Value(v) <= limit; }
};

// Walks the closed outline: keeps inside corners and adds a point wherever a side crosses the
// edge. `in` and `out` must be different vectors, since `out` is cleared first.
void ClipAgainst(const Edge& edge, const std::vector<DrawVertex>& in, std::vector<DrawVertex>& out) {
  out.clear();
  for (size_t i = 0; i < in.size(); ++i) {
    const DrawVertex& a = in[i];
    const DrawVertex& b = in[(i + 1) % in.size()];
    const bool ia = edge.Inside(a), ib = edge.Inside(b);
    if (ia) out.push_back(a);
    if (ia != ib) {
      const float da = edge.Value(a) - edge.limit, db = edge.Value(b) - edge.limit;
      // The ends lie on different sides, so da - db is not zero. From x = -2 to x = 6 with limit
      // 0, t is -2 / -8 = 0.25.
      out.push_back(Lerp(a, b, da / (da - db)));
    }
  }
}

}  // namespace

Rect Bounds(const DrawCommand& c) {
  if (c.vertices.empty()) return {};
  Vector2 lo = c.vertices.front().position, hi = lo;
  for (const DrawVertex& v : c.vertices) {
    lo = Vector2::Min(lo, v.position);
    hi = Vector2::Max(hi, v.position);
  }
  return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

bool ClipGeometry(DrawCommand& c, const Rect& clip) {
  const Rect box = Bounds(c);
  if (box.xMin() >= clip.xMin() && box.xMax() <= clip.xMax() && box.yMin() >= clip.yMin() &&
      box.yMax() <= clip.yMax()) {
    // Geometry without indices draws nothing, even when it lies inside.
    return !c.indices.empty();
  }
  if (box.xMax() <= clip.xMin() || box.xMin() >= clip.xMax() || box.yMax() <= clip.yMin() ||
      box.yMin() >= clip.yMax()) {
    return false;
  }
  const Edge edges[] = {{0, clip.xMin(), true}, {0, clip.xMax(), false}, {1, clip.yMin(), true},
                        {1, clip.yMax(), false}};
  std::vector<DrawVertex> vertices;
  std::vector<int> indices;
  std::vector<DrawVertex> piece, next;
  for (size_t i = 0; i + 2 < c.indices.size(); i += 3) {
    piece = {c.vertices[c.indices[i]], c.vertices[c.indices[i + 1]], c.vertices[c.indices[i + 2]]};
    for (const Edge& e : edges) {
      ClipAgainst(e, piece, next);
      piece.swap(next);
      // Fewer than three corners enclose no area, so the remaining sides need no test.
      if (piece.size() < 3) break;
    }
    if (piece.size() < 3) continue;
    // What is left of a triangle is convex: a fan.
    const int first = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), piece.begin(), piece.end());
    // Five corners give the triangles (0, 1, 2), (0, 2, 3) and (0, 3, 4), offset by `first`.
    for (int k = 1; k + 1 < static_cast<int>(piece.size()); ++k) indices.insert(indices.end(), {first, first + k, first + k + 1});
  }
  // Replaced only after the loop, which still reads the old vertices through the old indices.
  c.vertices = std::move(vertices);
  c.indices = std::move(indices);
  return !c.indices.empty();
}

}  // namespace engine::uiclip
