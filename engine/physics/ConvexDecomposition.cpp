/*
 * Breaks an outline into small convex pieces. DecomposePolygon cleans the points, sends a
 * self-crossing outline to its hull, turns the rest counter-clockwise and passes convex ones
 * straight to SplitConvex. Others are cut into triangles by EarClip, which TryMerge joins again
 * while they stay convex and within the vertex limit. If ear clipping fails, the hull is used
 * instead. Most helpers rely on counter-clockwise order.
 */
#include "engine/physics/ConvexDecomposition.h"

#include <algorithm>
#include <cmath>

namespace engine::physics2d {
namespace {

// Twice the signed area of triangle o, a, b, positive for a left turn: (0,0), (1,0), (0,1) gives
// 1.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Straight-through test scaled by the edge lengths, so it does not depend on
// the outline's size.
bool Collinear(Vector2 a, Vector2 b, Vector2 c) {
  float la = (b - a).magnitude();
  float lb = (c - b).magnitude();
  // A zero-length edge counts as straight, so Clean drops the repeated point.
  if (la <= 0.0f || lb <= 0.0f) return true;
  // The cross product equals la * lb times the sine of the turn, so this limits the sine to 1e-5.
  // A full reversal passes too, which removes the tips of zero-width spikes.
  return std::fabs(Cross(a, b, c)) <= 1e-5f * la * lb;
}

// Each point is compared with the last one kept, then the end with the start, since the outline is
// closed. Fewer than three points may remain, so callers must check. A weld of 0 removes exact
// repeats only.
std::vector<Vector2> Clean(const std::vector<Vector2>& in, float weld) {
  std::vector<Vector2> pts;
  pts.reserve(in.size());
  for (Vector2 p : in) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
    if (!pts.empty() && (p - pts.back()).sqrMagnitude() <= weld * weld) continue;
    pts.push_back(p);
  }
  while (pts.size() > 1 && (pts.front() - pts.back()).sqrMagnitude() <= weld * weld) pts.pop_back();
  bool changed = true;
  while (changed && pts.size() >= 3) {
    changed = false;
    for (size_t i = 0; i < pts.size() && pts.size() >= 3; ++i) {
      size_t n = pts.size();
      Vector2 a = pts[(i + n - 1) % n], b = pts[i], c = pts[(i + 1) % n];
      if (Collinear(a, b, c)) {
        pts.erase(pts.begin() + static_cast<std::ptrdiff_t>(i));
        changed = true;
        // Erasing a point gives its neighbours a new angle, so the scan starts over.
        break;
      }
    }
  }
  return pts;
}

// Expects counter-clockwise order and accepts straight corners. It looks at turns only, and a
// five-pointed star drawn in one stroke turns left throughout, so self-crossing has to be ruled
// out beforehand.
bool IsConvex(const std::vector<Vector2>& p) {
  size_t n = p.size();
  if (n < 3) return false;
  for (size_t i = 0; i < n; ++i) {
    if (Cross(p[i], p[(i + 1) % n], p[(i + 2) % n]) < 0.0f) return false;
  }
  return true;
}

void SplitConvex(const std::vector<Vector2>& poly, int maxVertices, std::vector<std::vector<Vector2>>& pieces);

// Both tests are strict: segments that merely touch or lie along each other do not count as
// crossing.
bool SegmentsCross(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
  float d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
  return ((d1 > 0.0f && d2 < 0.0f) || (d1 < 0.0f && d2 > 0.0f)) &&
         ((d3 > 0.0f && d4 < 0.0f) || (d3 < 0.0f && d4 > 0.0f));
}

bool SelfCrossing(const std::vector<Vector2>& p) {
  size_t n = p.size();
  for (size_t i = 0; i < n; ++i) {
    for (size_t j = i + 2; j < n; ++j) {
      // The first and last edges share point 0 and are neighbours, like the pairs skipped by
      // starting at i + 2.
      if (i == 0 && j == n - 1) continue;
      if (SegmentsCross(p[i], p[(i + 1) % n], p[j], p[(j + 1) % n])) return true;
    }
  }
  return false;
}

bool HullPieces(const std::vector<Vector2>& pts, int maxVertices, std::vector<std::vector<Vector2>>& pieces,
                std::string* problem) {
  std::vector<Vector2> hull = ConvexHull(pts);
  if (hull.size() < 3 || !(SignedArea2(hull) > 1e-9f)) {
    if (problem) *problem = "the outline has no area";
    return false;
  }
  // Set although the call succeeds, so a filled problem does not by itself mean failure.
  if (problem) *problem = "the outline crosses itself; its convex hull is used";
  SplitConvex(hull, maxVertices, pieces);
  return true;
}

// Needs a counter-clockwise triangle; points on its border count as inside.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
  return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

// Repeatedly cuts off a convex corner whose triangle holds no other remaining point. On failure
// tris keeps the triangles found so far, so the caller has to clear it.
bool EarClip(const std::vector<Vector2>& pts, std::vector<std::vector<Vector2>>& tris) {
  std::vector<size_t> idx(pts.size());
  for (size_t i = 0; i < idx.size(); ++i) idx[i] = i;
  size_t guard = 0;
  while (idx.size() > 3) {
    size_t n = idx.size();
    bool found = false;
    for (size_t i = 0; i < n; ++i) {
      Vector2 a = pts[idx[(i + n - 1) % n]], b = pts[idx[i]], c = pts[idx[(i + 1) % n]];
      if (Cross(a, b, c) <= 0.0f) continue;
      bool blocked = false;
      for (size_t j = 0; j < n && !blocked; ++j) {
        size_t k = idx[j];
        if (k == idx[(i + n - 1) % n] || k == idx[i] || k == idx[(i + 1) % n]) continue;
        Vector2 q = pts[k];
        // An outline may visit the same position twice; such a twin of a corner must not block the
        // ear.
        if (q == a || q == b || q == c) continue;
        blocked = InTriangle(q, a, b, c);
      }
      if (blocked) continue;
      tris.push_back({a, b, c});
      idx.erase(idx.begin() + static_cast<std::ptrdiff_t>(i));
      found = true;
      break;
    }
    if (!found || ++guard > pts.size() * pts.size()) return false;
  }
  Vector2 a = pts[idx[0]], b = pts[idx[1]], c = pts[idx[2]];
  if (Cross(a, b, c) > 0.0f) tris.push_back({a, b, c});
  return true;
}

// Joins two pieces across a shared edge when the result stays convex and small
// enough.
bool TryMerge(const std::vector<Vector2>& p, const std::vector<Vector2>& q, int maxVertices,
              std::vector<Vector2>& out) {
  // The two shared corners are counted once: two triangles give 3 + 3 - 2 = 4.
  if (static_cast<int>(p.size() + q.size()) - 2 > maxVertices) return false;
  size_t n = p.size(), m = q.size();
  for (size_t i = 0; i < n; ++i) {
    Vector2 a = p[i], b = p[(i + 1) % n];
    for (size_t j = 0; j < m; ++j) {
      // Pieces with the same winding run along a shared edge in opposite directions.
      if (!(q[j] == b && q[(j + 1) % m] == a)) continue;
      out.clear();
      // p from b round to a, then q from past a round to before b.
      for (size_t k = 0; k < n; ++k) out.push_back(p[(i + 1 + k) % n]);
      for (size_t k = 2; k < m; ++k) out.push_back(q[(j + k) % m]);
      // Joining can leave straight-through points at the ends of the shared edge; dropping them
      // frees vertices for later merges.
      std::vector<Vector2> cleaned = Clean(out, 0.0f);
      if (!IsConvex(cleaned)) return false;
      out = std::move(cleaned);
      return true;
    }
  }
  return false;
}

// Cuts a fan around point 0, with neighbouring pieces sharing an edge. Ten points with a limit of
// 8 give 0 to 7, then 0, 7, 8, 9. The limit must be at least 3, or k would not advance;
// DecomposePolygon ensures that.
void SplitConvex(const std::vector<Vector2>& poly, int maxVertices, std::vector<std::vector<Vector2>>& pieces) {
  size_t n = poly.size();
  if (static_cast<int>(n) <= maxVertices) {
    pieces.push_back(poly);
    return;
  }
  size_t k = 1;
  while (k < n - 1) {
    size_t end = std::min(k + static_cast<size_t>(maxVertices) - 2, n - 1);
    std::vector<Vector2> piece{poly[0]};
    for (size_t i = k; i <= end; ++i) piece.push_back(poly[i]);
    pieces.push_back(std::move(piece));
    k = end;
  }
}

}  // namespace

float SignedArea2(const std::vector<Vector2>& p) {
  float a = 0.0f;
  for (size_t i = 0, n = p.size(); i < n; ++i) {
    Vector2 u = p[i], v = p[(i + 1) % n];
    a += u.x * v.y - v.x * u.y;
  }
  return a;
}

// Sorts by x, then y, and builds the lower chain left to right and the upper one back. Popping on
// a cross product of zero also drops points along a side.
std::vector<Vector2> ConvexHull(std::vector<Vector2> pts) {
  std::sort(pts.begin(), pts.end(), [](Vector2 a, Vector2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  pts.erase(std::unique(pts.begin(), pts.end()), pts.end());
  if (pts.size() < 3) return {};
  std::vector<Vector2> hull(2 * pts.size());
  size_t k = 0;
  for (size_t i = 0; i < pts.size(); ++i) {
    while (k >= 2 && Cross(hull[k - 2], hull[k - 1], pts[i]) <= 0.0f) --k;
    hull[k++] = pts[i];
  }
  // The bound t keeps the upper chain from popping points of the finished lower one.
  for (size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
    while (k >= t && Cross(hull[k - 2], hull[k - 1], pts[i - 1]) <= 0.0f) --k;
    hull[k++] = pts[i - 1];
  }
  // The upper chain ends on the starting point again, so the last entry is dropped.
  hull.resize(k - 1);
  if (hull.size() < 3) return {};
  return hull;
}

bool DecomposePolygon(const std::vector<Vector2>& path, int maxVertices, float weldDistance,
                      std::vector<std::vector<Vector2>>& pieces, std::string* problem) {
  pieces.clear();
  if (maxVertices < 3) maxVertices = 3;
  std::vector<Vector2> pts = Clean(path, weldDistance);
  if (pts.size() < 3) {
    if (problem) *problem = "fewer than three distinct points";
    return false;
  }
  if (SelfCrossing(pts)) return HullPieces(pts, maxVertices, pieces, problem);
  float area2 = SignedArea2(pts);
  // Written as a negation so that a NaN area is refused as well.
  if (!(std::fabs(area2) > 1e-9f)) {
    if (problem) *problem = "the outline has no area";
    return false;
  }
  if (area2 < 0.0f) std::reverse(pts.begin(), pts.end());

  if (IsConvex(pts)) {
    SplitConvex(pts, maxVertices, pieces);
    return true;
  }

  std::vector<std::vector<Vector2>> tris;
  if (!EarClip(pts, tris)) {
    tris.clear();
    return HullPieces(pts, maxVertices, pieces, problem);
  }

  bool merged = true;
  while (merged) {
    merged = false;
    // Each merge restarts the search, since the grown piece may now fit one that was rejected
    // before.
    for (size_t i = 0; i < tris.size() && !merged; ++i) {
      for (size_t j = i + 1; j < tris.size() && !merged; ++j) {
        std::vector<Vector2> out;
        if (TryMerge(tris[i], tris[j], maxVertices, out)) {
          tris[i] = std::move(out);
          tris.erase(tris.begin() + static_cast<std::ptrdiff_t>(j));
          merged = true;
        }
      }
    }
  }
  for (auto& t : tris) {
    if (SignedArea2(t) > 1e-9f) pieces.push_back(std::move(t));
  }
  if (pieces.empty()) {
    if (problem) *problem = "the outline has no area";
    return false;
  }
  return true;
}

}  // namespace engine::physics2d
