/*
 * Draws a sprite made of a list of vector parts and measures its bounds. For each part
 * DrawShapeSprite settles the space (a bone or the sprite's transform) and the colour; DrawPart
 * then picks a segment count from the size on screen, fetches the mesh, moves it to world space
 * and emits fills and lines. Meshes are kept in each part, in local space, until something that
 * shapes them changes. The world and colour lists are shared by all parts.
 */
#include "engine/render/ShapeSprite.h"

#include <algorithm>
#include <cmath>

#include "engine/object/Transform.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/Triangulate.h"

namespace engine {

namespace {

constexpr float kTwoPi = 6.283185307179586f;
constexpr float kDegToRad = 0.017453292f;

Vector2 Rotate(Vector2 p, float degrees) {
  if (degrees == 0.0f) return p;
  const float a = degrees * kDegToRad, c = std::cos(a), s = std::sin(a);
  return {p.x * c - p.y * s, p.x * s + p.y * c};
}

// Both ends are included, so an arc adds steps + 1 points. `steps` must be above zero because it
// divides.
void AddArc(std::vector<Vector2>& out, Vector2 centre, float r, float from, float to, int steps) {
  for (int i = 0; i <= steps; ++i) {
    const float a = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
    out.push_back(centre + Vector2{std::cos(a), std::sin(a)} * r);
  }
}

std::vector<Vector2> RoundedRect(Vector2 size, float corner, int segments) {
  const Vector2 h = size * 0.5f;
  // A corner cannot be larger than half the shorter side: a 4 by 2 rectangle with a corner of 3
  // gets 1, which makes its short ends half circles.
  const float r = std::clamp(corner, 0.0f, std::min(std::abs(h.x), std::abs(h.y)));
  std::vector<Vector2> out;
  if (r <= 0.0f) return {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
  const int steps = std::max(segments / 4, 2);
  const float q = kTwoPi / 4.0f;
  // The arcs run anticlockwise from the bottom right corner, and the straight sides come from
  // joining one arc's end to the next one's start. With 26 segments each arc has 6 steps, so the
  // outline has 28 points.
  AddArc(out, {h.x - r, -h.y + r}, r, -q, 0.0f, steps);
  AddArc(out, {h.x - r, h.y - r}, r, 0.0f, q, steps);
  AddArc(out, {-h.x + r, h.y - r}, r, q, 2 * q, steps);
  AddArc(out, {-h.x + r, -h.y + r}, r, 2 * q, 3 * q, steps);
  return out;
}

Color PartColor(const SpriteShape& s, const Renderer& renderer) {
  // Without a slot the part's own colour is used and its `tint` is left out. With one, `tint`
  // applies to the resolved colour and to the fallback alike.
  if (s.slot.empty()) return s.color;
  const std::optional<Color> c = renderer.ResolveColor(s.slot);
  return (c ? *c : s.color) * s.tint;
}

// Segments for a round part of `radiusPixels` on screen: smooth, not wasteful.
int SegmentsFor(float radiusPixels) {
  // Aims at about 5 pixels of arc per segment: a radius of 20 gives 25.1, rounded up to 26. Very
  // small parts still get 12, and the count stops growing at 96.
  return std::clamp(static_cast<int>(std::ceil(kTwoPi * radiusPixels / 5.0f)), 12, 96);
}

float PartRadius(const SpriteShape& s) {
  switch (s.kind) {
    case SpriteShapeKind::Circle:
      return s.size.x > 0.0f ? std::max(s.size.x, s.size.y) * 0.5f : s.radius;
    case SpriteShapeKind::RoundedRect:
      // RoundedRect gives a quarter of the segments to each corner, so the factor of four makes up
      // for it: a 5 pixel corner counts as radius 20, gets 26 segments and so 6 steps per corner.
      return s.cornerRadius * 4.0f;
    default:
      return 0.0f;
  }
}

struct Placement {
  const Transform& transform;
  bool flipX;
  Vector2 World(Vector2 local) const {
    // The flip comes before the transform, so the part is mirrored about the local y axis of its
    // own space, whether that is a bone or the sprite.
    if (flipX) local.x = -local.x;
    const Vector3 w = transform.TransformPoint(Vector3(local.x, local.y, 0.0f));
    return {w.x, w.y};
  }
};

// Whether the part's space shows it mirrored on screen (the camera never
// mirrors): a fill's triangles are kept for each way round.
bool Mirrored(const Placement& at) {
  const Vector3 x = at.transform.TransformVector({1.0f, 0.0f, 0.0f});
  const Vector3 y = at.transform.TransformVector({0.0f, 1.0f, 0.0f});
  // Two mirrorings cancel out: a scale of (-1, 1) together with flipX shows the part the right way
  // round.
  return (x.x * y.y - x.y * y.x < 0.0f) != at.flipX;
}

// Scratch lists of the draw path, reused from part to part and frame to frame.
struct PartScratch {
  std::vector<Vector2> world;
  std::vector<Color> colours;
};

PartScratch& Scratch() {
  // The lists keep their memory between calls. Their contents last until the next part is drawn,
  // so nothing may hold on to them.
  static PartScratch scratch;
  return scratch;
}

void ShadeColours(const SpriteShape& s, const std::vector<Vector2>& local, Color color, std::vector<Color>& out) {
  // Needs at least one point; DrawPart returns earlier for an empty outline.
  float minY = local[0].y, maxY = local[0].y;
  for (Vector2 p : local) {
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  const float span = maxY - minY;
  out.clear();
  for (Vector2 p : local) {
    // Runs from 0 at the lowest point to 1 at the highest, in local space, so the shading turns
    // with the part. A part without height counts as all top and keeps its full colour.
    const float t = span > 0.0f ? (p.y - minY) / span : 1.0f;
    // With a shade of 0.4 the bottom is drawn at 0.6 of the colour, the middle at 0.8 and the top
    // at 1. Alpha is left alone.
    const float k = 1.0f - s.shade * (1.0f - t);
    out.push_back({color.r * k, color.g * k, color.b * k, color.a});
  }
}

void DrawPart(DrawContext& context, const SpriteShape& s, Color color, const Placement& at) {
  // Line and outline widths follow the horizontal scale, without its sign, since a mirrored part
  // still needs a positive width.
  const float scale = std::abs(at.transform.lossyScale().x);
  const int segments = SegmentsFor(PartRadius(s) * scale * context.pixelsPerUnit());
  const SpriteShape::Mesh& mesh = s.MeshFor(segments, Mirrored(at));
  const std::vector<Vector2>& local = mesh.outline;
  if (local.empty()) return;
  PartScratch& scratch = Scratch();
  std::vector<Vector2>& world = scratch.world;
  world.clear();
  for (Vector2 p : local) world.push_back(at.World(p));
  if (s.kind == SpriteShapeKind::Line) {
    context.Polyline(world, s.width * scale, color, false);
    return;
  }
  if (s.shade != 0.0f) {
    ShadeColours(s, local, color, scratch.colours);
    context.FillTriangles(world, mesh.triangles, scratch.colours);
  } else {
    context.FillTriangles(world, mesh.triangles, std::span<const Color>(&color, 1));
  }
  // The outline takes over the fill's alpha but not its colour, so it fades with the sprite and is
  // not tinted. It is drawn after the fill and lies on top.
  if (s.outlineWidth > 0.0f)
    context.Polyline(world, s.outlineWidth * scale, s.outlineColor * Color(1, 1, 1, color.a), true);
}

}  // namespace

std::vector<Vector2> SpriteShape::Outline(int circleSegments) const {
  std::vector<Vector2> out;
  switch (kind) {
    case SpriteShapeKind::Polygon:
    case SpriteShapeKind::Line:
      // Returned as they stand: center, size and angle have no effect on these two kinds.
      return points;
    case SpriteShapeKind::Circle: {
      // A positive size.x makes an ellipse from `size`; otherwise `radius` counts. PartRadius
      // makes the same choice and has to stay in step with it.
      const Vector2 r = size.x > 0.0f ? size * 0.5f : Vector2{radius, radius};
      const int n = std::max(circleSegments, 3);
      out.reserve(static_cast<size_t>(n));
      for (int i = 0; i < n; ++i) {
        const float a = kTwoPi * static_cast<float>(i) / static_cast<float>(n);
        out.push_back(center + Rotate({std::cos(a) * r.x, std::sin(a) * r.y}, angle));
      }
      return out;
    }
    case SpriteShapeKind::RoundedRect:
      out = RoundedRect(size, cornerRadius, circleSegments);
      for (Vector2& p : out) p = center + Rotate(p, angle);
      return out;
  }
  return out;
}

// Compares what Outline and the triangulation depend on. Colours, widths and shade are absent
// because they do not alter the mesh. A new field that changes the outline must be added here and
// stored in MeshFor, or an outdated mesh would be returned.
bool SpriteShape::KeptMesh::Fits(const SpriteShape& s, int segments_, bool mirrored_) const {
  return segments == segments_ && mirrored == mirrored_ && kind == s.kind && center == s.center &&
         size == s.size && radius == s.radius && cornerRadius == s.cornerRadius && angle == s.angle &&
         points == s.points;
}

const SpriteShape::Mesh& SpriteShape::MeshFor(int circleSegments, bool mirrored) const {
  // Polygons and lines have no segments to count.
  if (kind == SpriteShapeKind::Polygon || kind == SpriteShapeKind::Line) circleSegments = 0;
  // Two meshes are kept, so a part drawn in turn at two sizes or in both orientations finds each
  // one again. The last one used is tried first.
  for (int i : {lastKept_, 1 - lastKept_}) {
    if (kept_[i].Fits(*this, circleSegments, mirrored)) {
      lastKept_ = i;
      return kept_[i].mesh;
    }
  }
  // Overwrites the mesh that was not used last. A reference returned earlier may change under its
  // holder after a miss, so DrawPart uses its mesh before asking for another.
  lastKept_ = 1 - lastKept_;
  KeptMesh& k = kept_[lastKept_];
  k.kind = kind;
  k.points = points;
  k.center = center;
  k.size = size;
  k.radius = radius;
  k.cornerRadius = cornerRadius;
  k.angle = angle;
  k.segments = circleSegments;
  k.mirrored = mirrored;
  k.mesh.outline = Outline(std::max(circleSegments, 1));
  k.mesh.triangles.clear();
  // Lines are drawn as polylines and keep an empty triangle list.
  if (kind != SpriteShapeKind::Line && k.mesh.outline.size() >= 3) {
    // Triangulated as the screen sees it: ear clipping is the same for
    // every turn, scale and place, but not for a mirror image.
    std::vector<Vector2> seen = k.mesh.outline;
    if (mirrored) {
      for (Vector2& p : seen) p.x = -p.x;
    }
    render::TriangulatePolygon(seen, k.mesh.triangles);
  }
  return k.mesh;
}

Rect ShapeSprite::LocalBounds() const {
  bool any = false;
  float minX = 0, minY = 0, maxX = 0, maxY = 0;
  for (const SpriteShape& s : shapes) {
    // Strokes are centred on the outline, so half their width lies outside it.
    const float pad = s.kind == SpriteShapeKind::Line ? s.width * 0.5f : s.outlineWidth * 0.5f;
    // Sixteen segments include the points at every quarter turn, so the box of an unturned circle
    // is exact. A sprite without points ends up with an empty box at the origin.
    for (Vector2 p : s.Outline(16)) {
      if (!any) {
        minX = maxX = p.x;
        minY = maxY = p.y;
        any = true;
      }
      minX = std::min(minX, p.x - pad);
      maxX = std::max(maxX, p.x + pad);
      minY = std::min(minY, p.y - pad);
      maxY = std::max(maxY, p.y + pad);
    }
  }
  return Rect::MinMaxRect(minX, minY, maxX, maxY);
}

void DrawShapeSprite(DrawContext& context, const ShapeSprite& sprite, const Renderer& renderer,
                     const Transform& transform, Color tint, bool flipX, const SpriteBones* bones) {
  // Parts are drawn in list order, so later ones cover earlier ones.
  for (const SpriteShape& s : sprite.shapes) {
    const Transform* space = &transform;
    if (s.bone >= 0 && bones) {
      // A bone that cannot be found leaves the part on the sprite's own transform instead of
      // dropping it.
      if (const Transform* b = bones->Bone(s.bone)) space = b;
    }
    const Color c = PartColor(s, renderer) * tint;
    // Skips the outline as well, which would be invisible too because its alpha is multiplied by
    // this one.
    if (c.a <= 0.0f) continue;
    DrawPart(context, s, c, Placement{*space, flipX});
  }
}

Rect ShapeSpriteWorldBounds(const ShapeSprite& sprite, const Transform& transform) {
  const Rect local = sprite.LocalBounds();
  float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
  // All four corners are needed, because after a turn any of them may be the outermost: a 1 by 1
  // box at 45 degrees becomes about 1.41 wide and high.
  for (Vector2 c : {Vector2{local.xMin(), local.yMin()}, Vector2{local.xMax(), local.yMin()},
                    Vector2{local.xMax(), local.yMax()}, Vector2{local.xMin(), local.yMax()}}) {
    const Vector3 w = transform.TransformPoint(Vector3(c.x, c.y, 0.0f));
    minX = std::min(minX, w.x);
    maxX = std::max(maxX, w.x);
    minY = std::min(minY, w.y);
    maxY = std::max(maxY, w.y);
  }
  return Rect::MinMaxRect(minX, minY, maxX, maxY);
}

}  // namespace engine
