#include "engine/render/EdgeFringe.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine::render {

namespace {

// An outer edge and the third corner of its triangle, which tells the inside.
struct Edge {
  int a, b, third;
};

long long Key(int a, int b) {
  const int lo = std::min(a, b), hi = std::max(a, b);
  return (static_cast<long long>(lo) << 32) | static_cast<unsigned int>(hi);
}

// Outward unit normal of the edge a-b, away from `third`.
Vector2 OutwardNormal(Vector2 a, Vector2 b, Vector2 third) {
  const Vector2 d = b - a;
  const float len = d.magnitude();
  if (len < 1e-6f) return {0.0f, 0.0f};
  Vector2 n{-d.y / len, d.x / len};
  if (Vector2::Dot(n, third - a) > 0.0f) n = n * -1.0f;
  return n;
}

// For every vertex, the first vertex at the same place: an outline may
// repeat a point (where two arcs meet), and the triangles on either side
// of an inner edge may then name different copies of one corner.
std::vector<int> FirstAtSamePlace(const std::vector<DrawVertex>& vertices) {
  const int count = static_cast<int>(vertices.size());
  std::vector<int> order(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) order[static_cast<size_t>(i)] = i;
  for (const DrawVertex& v : vertices) {
    if (!std::isfinite(v.position.x) || !std::isfinite(v.position.y)) return order;  // no order to sort by
  }
  auto place = [&](int i) { return std::pair(vertices[i].position.x, vertices[i].position.y); };
  std::sort(order.begin(), order.end(), [&](int x, int y) { return place(x) != place(y) ? place(x) < place(y) : x < y; });
  std::vector<int> first(static_cast<size_t>(count));
  for (size_t i = 0; i < order.size(); ++i) {
    const bool same = i > 0 && place(order[i]) == place(order[i - 1]);
    first[static_cast<size_t>(order[i])] = same ? first[static_cast<size_t>(order[i - 1])] : order[i];
  }
  return first;
}

// Collects the edges used by exactly one triangle, corners compared by place.
std::vector<Edge> OuterEdges(const std::vector<int>& indices, const std::vector<DrawVertex>& vertices,
                             std::vector<long long>& keys) {
  const int vertexCount = static_cast<int>(vertices.size());
  const size_t triangles = indices.size() / 3;
  const std::vector<int> first = FirstAtSamePlace(vertices);
  auto canonical = [&](int v) { return v >= 0 && v < vertexCount ? first[static_cast<size_t>(v)] : v; };
  keys.clear();
  keys.reserve(triangles * 3);
  for (size_t t = 0; t < triangles; ++t) {
    for (int e = 0; e < 3; ++e) {
      // An edge as one sortable number: smaller index high, larger low.
      keys.push_back(Key(canonical(indices[t * 3 + e]), canonical(indices[t * 3 + (e + 1) % 3])));
    }
  }
  std::vector<size_t> order(keys.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](size_t x, size_t y) { return keys[x] < keys[y]; });
  std::vector<Edge> out;
  for (size_t i = 0; i < order.size();) {
    size_t j = i + 1;
    while (j < order.size() && keys[order[j]] == keys[order[i]]) ++j;
    if (j - i == 1) {
      const size_t slot = order[i];
      const size_t t = slot / 3, e = slot % 3;
      const int a = indices[t * 3 + e], b = indices[t * 3 + (e + 1) % 3], c = indices[t * 3 + (e + 2) % 3];
      const bool inRange = a >= 0 && b >= 0 && c >= 0 && a < vertexCount && b < vertexCount && c < vertexCount;
      if (inRange && canonical(a) != canonical(b)) out.push_back({a, b, c});
    }
    i = j;
  }
  return out;
}

}  // namespace

void AppendEdgeFringe(std::vector<DrawVertex>& vertices, std::vector<int>& indices, float width,
                      EdgeFringeScratch& scratch) {
  if (indices.size() < 3 || width <= 0.0f) return;
  const int count = static_cast<int>(vertices.size());
  const std::vector<Edge> edges = OuterEdges(indices, vertices, scratch.edges);
  if (edges.empty()) return;
  scratch.normals.assign(static_cast<size_t>(count), Vector2{0.0f, 0.0f});
  scratch.outer.assign(static_cast<size_t>(count), -1);
  std::vector<Vector2> edgeNormals;
  edgeNormals.reserve(edges.size());
  for (const Edge& e : edges) {
    const Vector2 n = OutwardNormal(vertices[e.a].position, vertices[e.b].position, vertices[e.third].position);
    edgeNormals.push_back(n);
    scratch.normals[e.a] += n;
    scratch.normals[e.b] += n;
  }
  auto outerOf = [&](int v, Vector2 edgeNormal) {
    if (scratch.outer[v] >= 0) return scratch.outer[v];
    Vector2 n = scratch.normals[v];
    const float len = n.magnitude();
    n = len > 1e-6f ? n * (1.0f / len) : edgeNormal;
    // A sharp corner would throw its point far out: at most twice the width.
    const float d = std::max(Vector2::Dot(n, edgeNormal), 0.5f);
    DrawVertex o = vertices[v];
    o.position = o.position + n * (width / d);
    o.color.a = 0.0f;
    scratch.outer[v] = static_cast<int>(vertices.size());
    vertices.push_back(o);
    return scratch.outer[v];
  };
  for (size_t i = 0; i < edges.size(); ++i) {
    const Edge& e = edges[i];
    const int oa = outerOf(e.a, edgeNormals[i]);
    const int ob = outerOf(e.b, edgeNormals[i]);
    indices.insert(indices.end(), {e.a, e.b, ob, e.a, ob, oa});
  }
}

}  // namespace engine::render
