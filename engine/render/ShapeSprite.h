#pragma once

#include <string>
#include <vector>

#include "engine/asset/Asset.h"
#include "engine/asset/Fields.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class DrawContext;
class Renderer;
class Transform;

enum class SpriteShapeKind { Polygon = 0, Circle = 1, RoundedRect = 2, Line = 3 };
ENGINE_ENUM_NAMES(SpriteShapeKind, Polygon, Circle, RoundedRect, Line)

// One part of a shape sprite, in the sprite's own units (1 = one world unit
// at scale 1): a polygon through `points`, a circle of `radius` (an ellipse
// with `size`), a rectangle of `size` with corners rounded by
// `cornerRadius`, or a line through `points` `width` wide. Circles and
// rectangles sit on `center`, turned by `angle` degrees. Its colour is
// `color`, or, with a `slot`, the renderer's colour property of that name
// (its property block, then its material: the world's visual settings fill
// them) times `tint`. `shade` darkens the lower edge by that fraction for a
// lit-from-above look; `outlineWidth` rims it in `outlineColor`. A skinned
// renderer moves the part with its bone `bone` (-1: the renderer's own
// transform).
struct SpriteShape {
  SpriteShapeKind kind = SpriteShapeKind::Polygon;
  std::vector<Vector2> points;
  Vector2 center{0.0f, 0.0f};
  float radius = 0.5f;
  Vector2 size{0.0f, 0.0f};
  float cornerRadius = 0.0f;
  float angle = 0.0f;
  float width = 0.1f;
  Color color = Color::white();
  std::string slot;
  Color tint = Color::white();
  float shade = 0.0f;
  float outlineWidth = 0.0f;
  Color outlineColor = Color::black();
  int bone = -1;

  template <class V>
  void Fields(V& v) {
    v("kind", kind);
    v("points", points);
    v("center", center);
    v("radius", radius, FieldFlags::NonNegative);
    v("size", size);
    v("cornerRadius", cornerRadius, FieldFlags::NonNegative);
    v("angle", angle);
    v("width", width, FieldFlags::NonNegative);
    v("color", color);
    v("slot", slot);
    v("tint", tint);
    v("shade", shade);
    v("outlineWidth", outlineWidth, FieldFlags::NonNegative);
    v("outlineColor", outlineColor);
    v("bone", bone);
  }

  // The part's outline in sprite units (a line's own points).
  std::vector<Vector2> Outline(int circleSegments) const;

  // The outline for `circleSegments` with the triangles that fill it (three
  // indices each), as they fall on a screen that sees the part mirrored or
  // not. Worked out once and kept until the part's shape or the count
  // changes; the fill is the same for every place, turn and scale.
  struct Mesh {
    std::vector<Vector2> outline;
    std::vector<int> triangles;
  };
  const Mesh& MeshFor(int circleSegments, bool mirrored) const;

 private:
  struct KeptMesh {
    SpriteShapeKind kind = SpriteShapeKind::Polygon;
    std::vector<Vector2> points;
    Vector2 center, size;
    float radius = 0.0f, cornerRadius = 0.0f, angle = 0.0f;
    int segments = -1;
    bool mirrored = false;
    Mesh mesh;
    bool Fits(const SpriteShape& s, int segments, bool mirrored) const;
  };
  // Two kept: a part seen both ways, or at two sizes, is not worked out
  // again every time.
  mutable KeptMesh kept_[2];
  mutable int lastKept_ = 0;
};

// Vector art as data: parts drawn in list order (later ones on top). The
// bike, its rider and wheels, the pickups and the props are shape sprites.
//
//   { "type": "ShapeSprite", "name": "Gem",
//     "shapes": [ { "kind": "Polygon", "points": [[0, 0.3], [0.25, 0], [0, -0.3], [-0.25, 0]],
//                   "slot": "_ColorPrimary", "shade": 0.3 } ] }
class ShapeSprite : public Asset {
 public:
  ShapeSprite() = default;
  explicit ShapeSprite(std::string name) : Asset(std::move(name)) {}

  std::vector<SpriteShape> shapes;

  template <class V>
  void Fields(V& v) {
    v("shapes", shapes);
  }

  // The box around every part, in sprite units.
  Rect LocalBounds() const;
};

// Where each part of a sprite is drawn: the transform of its bone (null:
// the renderer's own).
class SpriteBones {
 public:
  virtual ~SpriteBones() = default;
  virtual const Transform* Bone(int index) const = 0;
};

// Draws every part of `sprite` through `context` in the space of
// `transform` (or of a part's bone), mirrored left to right with `flipX`,
// colours resolved through `renderer` and multiplied by `tint`.
void DrawShapeSprite(DrawContext& context, const ShapeSprite& sprite, const Renderer& renderer,
                     const Transform& transform, Color tint, bool flipX = false, const SpriteBones* bones = nullptr);

// The world box of a sprite drawn in the space of `transform`.
Rect ShapeSpriteWorldBounds(const ShapeSprite& sprite, const Transform& transform);

}  // namespace engine
