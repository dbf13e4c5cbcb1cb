/*
 * Keeps a corner and a size whose sign is free, and derives ordered edges from them on demand. The
 * hit tests use those edges, so a rectangle with negative width or height behaves like the same
 * area written with positive size.
 */
#pragma once

#include "engine/math/Vector2.h"

namespace engine {

// Axis-aligned rectangle from its minimum corner (x, y) and size.
struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
  constexpr Rect(Vector2 position, Vector2 size) : Rect(position.x, position.y, size.x, size.y) {}

  static constexpr Rect zero() { return {}; }
  static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
    return {xmin, ymin, xmax - xmin, ymax - ymin};
  }

  // With x = 5 and width = -2 the edges are xMin = 3 and xMax = 5.
  constexpr float xMin() const { return width < 0 ? x + width : x; }
  constexpr float yMin() const { return height < 0 ? y + height : y; }
  constexpr float xMax() const { return width < 0 ? x : x + width; }
  constexpr float yMax() const { return height < 0 ? y : y + height; }
  constexpr Vector2 position() const { return {x, y}; }
  constexpr Vector2 size() const { return {width, height}; }
  constexpr Vector2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }
  constexpr Vector2 min() const { return {xMin(), yMin()}; }
  constexpr Vector2 max() const { return {xMax(), yMax()}; }

  // Moves the rectangle without resizing it; the stored size keeps its sign.
  void SetCenter(Vector2 c) {
    x = c.x - width / 2.0f;
    y = c.y - height / 2.0f;
  }

  // Minimum edges inclusive, maximum edges exclusive.
  constexpr bool Contains(Vector2 p) const { return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax(); }
  // Strict comparisons mean rectangles that merely share an edge do not overlap: one ending at x =
  // 2 misses one starting at x = 2.
  constexpr bool Overlaps(const Rect& o) const {
    return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
  }

  template <class V>
  void Fields(V& v) {
    v("x", x);
    v("y", y);
    v("width", width);
    v("height", height);
  }
};

constexpr bool operator==(const Rect& a, const Rect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
constexpr bool operator!=(const Rect& a, const Rect& b) { return !(a == b); }

}  // namespace engine
