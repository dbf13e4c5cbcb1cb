#pragma once

#include <optional>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

enum class ShapeType2D { Box = 0, Circle = 1, Polygon = 2, Edge = 3 };

// Where a collider's own frame sits in its body: geometry is scaled, then
// rotated (degrees), then moved.
struct ShapePlacement2D {
  Vector2 position{0.0f, 0.0f};
  float angle = 0.0f;
  Vector2 scale{1.0f, 1.0f};
};

// Everything a shape is built from. Geometry is in the collider's own frame
// and moved by `offset` there before the placement applies.
struct ShapeDef2D {
  ShapeType2D type = ShapeType2D::Box;
  ShapePlacement2D placement;
  Vector2 offset{0.0f, 0.0f};

  // Box: full size; edgeRadius rounds it outwards.
  Vector2 size{1.0f, 1.0f};
  float edgeRadius = 0.0f;
  // Circle.
  float radius = 0.5f;
  // Polygon: one or more closed outlines, any winding, convex or not.
  std::vector<std::vector<Vector2>> paths;
  // Edge: an open line through the points. Two-sided unless oneSided, then
  // solid only on the left of the direction of travel (above a line drawn
  // left to right). The adjacent points smooth the ends against neighbouring
  // pieces; without them each end continues straight on.
  std::vector<Vector2> points;
  bool oneSided = false;
  std::optional<Vector2> adjacentStartPoint;
  std::optional<Vector2> adjacentEndPoint;

  bool isTrigger = false;
  float friction = 0.4f;
  float bounciness = 0.0f;
  float density = 1.0f;
  int layer = 0;
};

}  // namespace engine
