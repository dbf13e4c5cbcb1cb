#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/asset/Asset.h"
#include "engine/asset/Fields.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"

namespace engine {

enum class UISpriteShapeKind { Rectangle = 0, RoundedRectangle = 1, Ellipse = 2, Polygon = 3 };
ENGINE_ENUM_NAMES(UISpriteShapeKind, Rectangle, RoundedRectangle, Ellipse, Polygon)

// One filled shape of a sprite, in the sprite's unit square ((0, 0) lower
// left, (1, 1) upper right): a rectangle or an ellipse spanning min..max, a
// rectangle with corners of `radius`, or a polygon through `points`.
struct UISpriteShape {
  UISpriteShapeKind kind = UISpriteShapeKind::Rectangle;
  Vector2 min{0.0f, 0.0f};
  Vector2 max{1.0f, 1.0f};
  float radius = 0.1f;
  std::vector<Vector2> points;
  Color color = Color::white();

  template <class V>
  void Fields(V& v) {
    v("kind", kind);
    v("min", min);
    v("max", max);
    v("radius", radius, FieldFlags::NonNegative);
    v("points", points);
    v("color", color);
  }
};

// The edges of a sliced picture that keep their natural size: left, bottom,
// right and top, in the sprite's natural units.
struct SpriteBorder {
  float left = 0.0f;
  float bottom = 0.0f;
  float right = 0.0f;
  float top = 0.0f;

  template <class V>
  void Fields(V& v) {
    v("left", left, FieldFlags::NonNegative);
    v("bottom", bottom, FieldFlags::NonNegative);
    v("right", right, FieldFlags::NonNegative);
    v("top", top, FieldFlags::NonNegative);
  }
};

// A picture for the UI drawn from shapes, stretched over the rectangle it is
// shown in and tinted by the showing image's colour. `aspect` (width over
// height) is its natural shape, kept by images that preserve it and by icons
// in texts. `nativeSize` (canvas units) is the size it is drawn at by
// sliced images, whose `border` keeps its natural size while the middle
// stretches (a panel's rounded corners), and by tiled images, which repeat
// it.
//
//   { "type": "Sprite", "name": "Gem", "aspect": 1,
//     "shapes": [ { "kind": "Polygon", "points": [[0.5, 0], [1, 0.6], [0.5, 1], [0, 0.6]],
//                   "color": { "r": 0.3, "g": 0.9, "b": 1, "a": 1 } } ] }
class Sprite : public Asset {
 public:
  Sprite() = default;
  explicit Sprite(std::string name) : Asset(std::move(name)) {}

  float aspect = 1.0f;
  std::vector<UISpriteShape> shapes;
  Vector2 nativeSize{0.0f, 0.0f};
  SpriteBorder border;

  template <class V>
  void Fields(V& v) {
    v("aspect", aspect, FieldFlags::Positive);
    v("shapes", shapes);
    v("nativeSize", nativeSize);
    v("border", border);
  }

  // Each shape's outline mapped onto `area`, in order, with its colour.
  void ForEachOutline(const Rect& area, const std::function<void(const std::vector<Vector2>&, Color)>& visit) const;
};

// The sprites that texts show with `<sprite index=n >` or
// `<sprite name="x">`.
class SpriteAtlas : public Asset {
 public:
  std::vector<Ref<Sprite>> sprites;

  template <class V>
  void Fields(V& v) {
    v("sprites", sprites);
  }

  // Null when out of range or not found.
  Sprite* Get(int index) const;
  Sprite* Find(std::string_view name) const;
};

}  // namespace engine
