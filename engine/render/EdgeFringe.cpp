#include "engine/render/EdgeFringe.h"

#include <algorithm>
#include <cmath>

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

// Collects the edges used by exactly one triangle.
std::vector<Edge> OuterEdges(const std::vector<int>& indices, int vertexCount, std::vector<long long>& keys) {
  const size_t triangles = indices.size() / 3;
  keys.clear();
  keys.reserve(triangles * 3);
  for (size_t t = 0; t < triangles; ++t) {
    for (int e = 0; e < 3; ++e) {
      // An edge as one sortable number: smaller index high, larger low.
      keys.push_back(Key(indices[t * 3 + e], indices[t * 3 + (e + 1) % 3]));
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
      if (a >= 0 && b >= 0 && c >= 0 && a < vertexCount && b < vertexCount && c < vertexCount) out.push_back({a, b, c});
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
  const std::vector<Edge> edges = OuterEdges(indices, count, scratch.edges);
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
