/*
 * Cuts a polygon into triangles by removing one corner at a time from a ring of point indices. The
 * signed area decides the ring's direction first, since the convexity and inside tests assume
 * counter-clockwise order. The ring is static and shared between calls, so calls must not overlap.
 */
#include "engine/render/Triangulate.h"

#include <cmath>

namespace engine::render {

namespace {

// Twice the signed area of o, a, b: positive for a left turn, 0 when they are in line.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
  // Counter-clockwise triangle; points on an edge count as inside so that
  // a touching vertex blocks the ear.
  return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

}  // namespace

bool TriangulatePolygon(const std::vector<Vector2>& polygon, std::vector<int>& indices, int base) {
  const int n = static_cast<int>(polygon.size());
  if (n < 3) return false;
  float area2 = 0.0f;
  for (int i = 0; i < n; ++i) {
    const Vector2 a = polygon[static_cast<size_t>(i)];
    const Vector2 b = polygon[static_cast<size_t>((i + 1) % n)];
    area2 += a.x * b.y - b.x * a.y;
  }
  // Work on a counter-clockwise ring of indices.
  // Reused from call to call: the draw path triangulates every frame.
  static std::vector<int> ring;
  ring.resize(static_cast<size_t>(n));
  // (0,0), (1,0), (1,1) gives area2 = 1 and keeps its order; the reverse gives -1 and is stored
  // back to front.
  for (int i = 0; i < n; ++i) ring[static_cast<size_t>(i)] = area2 >= 0.0f ? i : n - 1 - i;

  auto P = [&](int ringPos) { return polygon[static_cast<size_t>(ring[static_cast<size_t>(ringPos)])]; };
  // Each pass removes a point or returns, so at most n - 3 run, under this limit.
  int guard = n * n + 8;
  while (ring.size() > 3 && guard-- > 0) {
    const int m = static_cast<int>(ring.size());
    bool clipped = false;
    for (int i = 0; i < m; ++i) {
      const int ip = (i + m - 1) % m, in = (i + 1) % m;
      const Vector2 a = P(ip), b = P(i), c = P(in);
      const float turn = Cross(a, b, c);
      if (turn < 0.0f) continue;  // reflex
      if (turn == 0.0f) {         // straight-through point: drop it
        ring.erase(ring.begin() + i);
        clipped = true;
        break;
      }
      bool blocked = false;
      for (int j = 0; j < m && !blocked; ++j) {
        if (j == ip || j == i || j == in) continue;
        const Vector2 p = P(j);
        // A repeated point would test as on the edge and block an ear it only touches.
        if (p == a || p == b || p == c) continue;
        blocked = InTriangle(p, a, b, c);
      }
      if (blocked) continue;
      indices.push_back(base + ring[static_cast<size_t>(ip)]);
      indices.push_back(base + ring[static_cast<size_t>(i)]);
      indices.push_back(base + ring[static_cast<size_t>(in)]);
      ring.erase(ring.begin() + i);
      clipped = true;
      break;
    }
    if (!clipped) {
      // A ring of 5 gives (0,1,2), (0,2,3), (0,3,4), added after the ears already clipped.
      for (size_t k = 1; k + 1 < ring.size(); ++k) {
        indices.push_back(base + ring[0]);
        indices.push_back(base + ring[k]);
        indices.push_back(base + ring[k + 1]);
      }
      return false;
    }
  }
  if (ring.size() == 3) {
    indices.push_back(base + ring[0]);
    indices.push_back(base + ring[1]);
    indices.push_back(base + ring[2]);
  }
  return true;
}

}  // namespace engine::render
