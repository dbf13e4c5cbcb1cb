#pragma once

#include <vector>

#include "engine/asset/Fields.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Renderer.h"

namespace engine {

enum class ShapeKind { Rectangle = 0, Circle = 1, Polygon = 2 };
ENGINE_ENUM_NAMES(ShapeKind, Rectangle, Circle, Polygon)

// A filled shape in one colour, in the object's local space (moved, turned
// and scaled by its transform): a rectangle of `size` or a circle of
// `radius` centred on `offset`, or a polygon through `points` (plus offset).
// Drawn in `color` times the material's tint (the sprite colour).
class ShapeRenderer : public Renderer {
 public:
  ShapeKind shape() const { return shape_; }
  void SetShape(ShapeKind shape) { shape_ = shape; }
  Vector2 size() const { return size_; }
  void SetSize(Vector2 size) { size_ = size; }
  float radius() const { return radius_; }
  void SetRadius(float radius) { radius_ = radius; }
  const std::vector<Vector2>& points() const { return points_; }
  void SetPoints(std::vector<Vector2> points) { points_ = std::move(points); }
  Vector2 offset() const { return offset_; }
  void SetOffset(Vector2 offset) { offset_ = offset; }
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }

  // The colour it is drawn in.
  Color drawColor() const;
  // The outline in world space (a circle as many points).
  std::vector<Vector2> WorldOutline(int circleSegments = 32) const;

  Rect bounds() const override;
  void Render(DrawContext& context) override;

  template <class V>
  void Fields(V& v) {
    Renderer::Fields(v);
    v("shape", shape_);
    v("size", size_, FieldFlags::Positive);
    v("radius", radius_, FieldFlags::Positive);
    v("points", points_);
    v("offset", offset_);
    v("color", color_);
  }

 protected:
  // The triangles (three indices each) filling `localOutline` drawn in this
  // object's space, as the screen sees it (mirrored or not): worked out once
  // and kept until the outline or the mirroring changes.
  const std::vector<int>& FillFor(const std::vector<Vector2>& localOutline) const;

 private:
  ShapeKind shape_ = ShapeKind::Rectangle;
  Vector2 size_{1.0f, 1.0f};
  float radius_ = 0.5f;
  std::vector<Vector2> points_;
  Vector2 offset_{0.0f, 0.0f};
  Color color_ = Color::white();
  mutable std::vector<Vector2> keptOutline_;
  mutable std::vector<int> keptFill_;
  mutable bool keptMirrored_ = false;
};

}  // namespace engine
