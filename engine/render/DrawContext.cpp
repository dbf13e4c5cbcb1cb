/*
 * Turns world-space shapes into draw commands appended to `out_`. The drawing methods project
 * their points through `ToScreen`, take a command from `NewCommand`, which stamps it with the
 * current source, sorting and blend, and then fill in its vertices and indices or its text. Lines
 * and glows first pass through `Stroke`, which cleans the points and works out the sideways
 * offsets that the two methods build their strips from. `SetSource` has to run before a renderer
 * draws, and `SetBlend` after it, because `SetSource` puts the blend back to Alpha.
 */
#include "engine/render/DrawContext.h"

#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Triangulate.h"

namespace engine {

namespace {

constexpr float kTwoPi = 6.283185307179586f;
// Lines thinner than this on screen would vanish between pixels.
constexpr float kMinHalfWidthPixels = 0.5f;

// Unit vector a quarter turn to the left of the direction: going right, (1, 0), gives (0, 1). The
// two points must differ, or there is no direction to turn.
Vector2 Normal(Vector2 from, Vector2 to) {
  Vector2 d = (to - from).normalized();
  return {-d.y, d.x};
}

}  // namespace

// The projection is taken once here, so points keep using the camera as it was at construction.
// `ppu_` reads `projection_`, which works because the header declares `projection_` first and
// members are initialised in that order.
DrawContext::DrawContext(const Camera& camera, std::vector<DrawCommand>& out)
    : camera_(camera), projection_(camera.screenProjection()), out_(out), ppu_(projection_.pixelsPerUnit) {}

DrawContext::DrawContext(const Camera& camera, std::vector<DrawCommand>& out, std::vector<DrawCommand>& spare)
    : DrawContext(camera, out) {
  spare_ = &spare;
}

Vector2 DrawContext::ToScreen(Vector3 world) const {
  const Vector3 s = projection_.Apply(world);
  return {s.x, s.y};
}

void DrawContext::SetSource(const Renderer* renderer) {
  blend_ = DrawBlend::Alpha;
  // Without a renderer the source fields are cleared, so later commands don't carry the previous
  // renderer's name or sorting.
  if (!renderer) {
    sourceId_ = 0;
    sourceName_.clear();
    sortingLayer_ = sortingOrder_ = 0;
    return;
  }
  sourceId_ = renderer->GetInstanceID();
  sourceName_ = renderer->name();
  sortingLayer_ = renderer->sortingLayerValue();
  sortingOrder_ = renderer->sortingOrder();
}

// The reference points into `out_`, so it holds only until the next command is added, which may
// move the whole list.
DrawCommand& DrawContext::NewCommand(DrawCommand::Kind kind, Color color) {
  DrawCommand& c = out_.emplace_back();
  if (spare_ && !spare_->empty()) {
    // Only the lists' room is taken over; every value starts fresh.
    DrawCommand& old = spare_->back();
    // The new command's lists are still empty, so the swap hands it the old buffers; clearing
    // drops the contents but keeps the capacity.
    c.vertices.swap(old.vertices);
    c.indices.swap(old.indices);
    c.vertices.clear();
    c.indices.clear();
    spare_->pop_back();
  }
  c.kind = kind;
  c.sourceId = sourceId_;
  c.sourceName = sourceName_;
  c.cameraId = camera_.GetInstanceID();
  c.sortingLayer = sortingLayer_;
  c.sortingOrder = sortingOrder_;
  c.color = color;
  c.blend = blend_;
  return c;
}

namespace {

// The screen outline of a polygon, in a list reused from call to call.
const std::vector<Vector2>& ScreenOutline(const DrawContext& context, std::span<const Vector2> worldPoints) {
  // The next call overwrites this list, so a caller must be done with the returned reference by
  // then.
  static std::vector<Vector2> screen;
  screen.clear();
  for (Vector2 p : worldPoints) screen.push_back(context.ToScreen(p));
  return screen;
}

}  // namespace

void DrawContext::FillPolygon(std::span<const Vector2> worldPoints, Color color) {
  // The single colour becomes a list of one, which the other overload repeats for the remaining
  // points.
  FillPolygon(worldPoints, std::span<const Color>(&color, 1));
}

void DrawContext::FillPolygon(std::span<const Vector2> worldPoints, std::span<const Color> colors) {
  if (worldPoints.size() < 3 || colors.empty()) return;
  const std::vector<Vector2>& screen = ScreenOutline(*this, worldPoints);
  DrawCommand& c = NewCommand(DrawCommand::Kind::Geometry, colors[0]);
  c.vertices.reserve(screen.size());
  // Points past the end of `colors` take its last entry. Vertices keep the order of `screen`, so
  // the triangulation's indices fit both lists.
  for (size_t i = 0; i < screen.size(); ++i) c.vertices.push_back({screen[i], colors[std::min(i, colors.size() - 1)]});
  render::TriangulatePolygon(screen, c.indices);
}

void DrawContext::FillTriangles(std::span<const Vector2> worldPoints, std::span<const int> triangles,
                                std::span<const Color> colors) {
  if (worldPoints.size() < 3 || colors.empty()) return;
  DrawCommand& c = NewCommand(DrawCommand::Kind::Geometry, colors[0]);
  c.vertices.reserve(worldPoints.size());
  for (size_t i = 0; i < worldPoints.size(); ++i) {
    c.vertices.push_back({ToScreen(worldPoints[i]), colors[std::min(i, colors.size() - 1)]});
  }
  c.indices.assign(triangles.begin(), triangles.end());
}

void DrawContext::FillCircle(Vector2 worldCenter, float radius, Color color) {
  FillEllipse(worldCenter, {radius, 0.0f}, {0.0f, radius}, color);
}

void DrawContext::FillEllipse(Vector2 center, Vector2 axisX, Vector2 axisY, Color color) {
  const float rPixels = std::max(axisX.magnitude(), axisY.magnitude()) * ppu_;
  // Written as a negated comparison so that a NaN radius is turned away along with zero.
  if (!(rPixels > 0.0f)) return;
  // About one segment per 4 pixels of outline, sized by the longer axis. A radius of 50 pixels
  // gives 314.2 / 4, rounded up to 79; a radius of 5 gives 8, raised to 12; from about 82 pixels
  // on the count stays at 128.
  const int segments = std::clamp(static_cast<int>(std::ceil(kTwoPi * rPixels / 4.0f)), 12, 128);
  DrawCommand& c = NewCommand(DrawCommand::Kind::Geometry, color);
  c.vertices.reserve(static_cast<size_t>(segments) + 1);
  c.vertices.push_back({ToScreen(center), color});
  for (int i = 0; i < segments; ++i) {
    const float a = kTwoPi * static_cast<float>(i) / static_cast<float>(segments);
    const Vector2 p = center + axisX * std::cos(a) + axisY * std::sin(a);
    c.vertices.push_back({ToScreen(p), color});
  }
  for (int i = 0; i < segments; ++i) {
    c.indices.push_back(0);
    c.indices.push_back(1 + i);
    // Triangles fan out from the centre at index 0. The modulo closes the ring: with 12 segments,
    // the last triangle is 0, 12, 1.
    c.indices.push_back(1 + (i + 1) % segments);
  }
}

// Works in two passes: the first projects the points and drops repeats, the second gives each kept
// point an offset from its neighbours' directions. `loop` is also an output, since too few points
// turn a loop into an open line.
bool DrawContext::Stroke(std::span<const Vector2> worldPoints, std::span<const float> widths,
                         std::span<const Color> colors, bool& loop, StrokePoints& out) const {
  // Screen points without repeats, each with its half width and colour.
  std::vector<Vector2>& p = out.points;
  std::vector<float> h;
  std::vector<Color>& col = out.colors;
  p.clear();
  col.clear();
  for (size_t i = 0; i < worldPoints.size(); ++i) {
    const Vector2 s = ToScreen(worldPoints[i]);
    // A point within 0.0001 pixels of the last kept one would leave `Normal` without a direction.
    // Widths and colours are looked up by the original index `i`, so the points that stay keep
    // their own values.
    if (!p.empty() && (s - p.back()).sqrMagnitude() < 1e-8f) continue;
    p.push_back(s);
    const float w = widths.empty() ? 0.0f : widths[std::min(i, widths.size() - 1)];
    // Half the width in pixels: 0.1 units at 100 pixels per unit gives 5. A missing, zero or
    // negative width ends up at the minimum, a line one pixel wide.
    h.push_back(std::max(w * ppu_ * 0.5f, kMinHalfWidthPixels));
    col.push_back(colors.empty() ? Color::white() : colors[std::min(i, colors.size() - 1)]);
  }
  // A loop whose last point repeats the first would have a closing segment of no length, so the
  // copy goes from all three lists together.
  if (loop && p.size() > 2 && (p.front() - p.back()).sqrMagnitude() < 1e-8f) {
    p.pop_back();
    h.pop_back();
    col.pop_back();
  }
  const size_t n = p.size();
  if (n < 2) return false;
  loop = loop && n > 2;
  out.offsets.assign(n, Vector2{0.0f, 0.0f});
  for (size_t i = 0; i < n; ++i) {
    const bool hasPrev = loop || i > 0;
    const bool hasNext = loop || i + 1 < n;
    // The modulo wraps round for loops. At the ends of an open line it also yields a point, but
    // `hasPrev` and `hasNext` keep that one from being used.
    const Vector2 prev = p[(i + n - 1) % n], next = p[(i + 1) % n];
    Vector2 offset;
    if (hasPrev && hasNext) {
      const Vector2 n0 = Normal(prev, p[i]), n1 = Normal(p[i], next);
      Vector2 miter = (n0 + n1).normalized();
      // The cosine of half the turning angle. Dividing the half width by it keeps both edges at
      // full distance: a right-angle turn gives 0.707, so the offset is 1.414 times `h[i]`. Beyond
      // a turn of 120 degrees it falls below 0.5, and the plain normal of the next segment is
      // used.
      const float d = Vector2::Dot(miter, n0);
      // Sharp corners would spike: the miter is capped at twice the width.
      if (d < 0.5f || miter.sqrMagnitude() == 0.0f) {
        offset = n1 * h[i];
      } else {
        offset = miter * (h[i] / d);
      }
    } else if (hasNext) {
      offset = Normal(p[i], next) * h[i];
    } else {
      offset = Normal(prev, p[i]) * h[i];
    }
    out.offsets[i] = offset;
  }
  return true;
}

void DrawContext::Polyline(std::span<const Vector2> worldPoints, std::span<const float> widths,
                           std::span<const Color> colors, bool loop) {
  StrokePoints s;
  if (!Stroke(worldPoints, widths, colors, loop, s)) return;
  const size_t n = s.points.size();
  // The command is made only after `Stroke` succeeds, so a degenerate line leaves no empty command
  // behind.
  DrawCommand& c = NewCommand(DrawCommand::Kind::Geometry, s.colors.front());
  c.vertices.reserve(n * 2);
  for (size_t i = 0; i < n; ++i) {
    c.vertices.push_back({s.points[i] + s.offsets[i], s.colors[i]});
    c.vertices.push_back({s.points[i] - s.offsets[i], s.colors[i]});
  }
  const size_t segments = loop ? n : n - 1;
  for (size_t k = 0; k < segments; ++k) {
    // Point k owns vertices 2k (left) and 2k + 1 (right). In a loop of 4 points the last segment
    // has a = 6 and b = 0, which joins it to the start.
    const int a = static_cast<int>(2 * k), b = static_cast<int>(2 * ((k + 1) % n));
    c.indices.insert(c.indices.end(), {a, a + 1, b, b, a + 1, b + 1});
  }
}

void DrawContext::GlowLine(std::span<const Vector2> worldPoints, std::span<const float> widths,
                           std::span<const Color> colors) {
  StrokePoints s;
  bool loop = false;
  if (!Stroke(worldPoints, widths, colors, loop, s)) return;
  const size_t n = s.points.size();
  DrawCommand& c = NewCommand(DrawCommand::Kind::Geometry, s.colors.front());
  // The sides already fade out, so the command goes without the extra soft edge.
  c.antialias = false;
  c.vertices.reserve(n * 3);
  for (size_t i = 0; i < n; ++i) {
    Color edge = s.colors[i];
    // Only the alpha drops to zero; the edge keeps the point's colour, so the fade doesn't shift
    // in hue.
    edge.a = 0.0f;
    c.vertices.push_back({s.points[i] + s.offsets[i], edge});
    c.vertices.push_back({s.points[i], s.colors[i]});
    c.vertices.push_back({s.points[i] - s.offsets[i], edge});
  }
  for (size_t k = 0; k + 1 < n; ++k) {
    const int a = static_cast<int>(3 * k), b = a + 3;
    // Each point has three vertices: left edge, middle, right edge. The first two triangles fill
    // the left half of the segment, the other two the right half.
    c.indices.insert(c.indices.end(), {a, a + 1, b, b, a + 1, b + 1, a + 1, a + 2, b + 1, b + 1, a + 2, b + 2});
  }
}

void DrawContext::Polyline(std::span<const Vector2> worldPoints, float width, Color color, bool loop) {
  const float w[] = {width};
  const Color col[] = {color};
  Polyline(worldPoints, w, col, loop);
}

void DrawContext::Line(Vector2 a, Vector2 b, float width, Color color) {
  const Vector2 pts[] = {a, b};
  Polyline(pts, width, color, false);
}

void DrawContext::Text(Vector3 worldAnchor, const std::string& text, int fontSize, float worldPerFontPixel,
                       TextAnchor anchor, Color color, float angle) {
  DrawCommand& c = NewCommand(DrawCommand::Kind::Text, color);
  c.text = text;
  c.fontSize = fontSize;
  // World units per font pixel times screen pixels per unit leaves screen pixels per font pixel:
  // 0.02 at 100 gives 2.
  c.scale = worldPerFontPixel * ppu_;
  // The camera's own rotation is taken off, so text turned with the camera comes out level on
  // screen.
  c.angle = angle - camera_.transform()->angle();
  c.position = ToScreen(worldAnchor);
  c.anchor = anchor;
}

void DrawContext::ScreenText(Vector2 screenAnchor, const std::string& text, int fontSize, TextAnchor anchor,
                             Color color, float scale) {
  DrawCommand& c = NewCommand(DrawCommand::Kind::Text, color);
  c.text = text;
  c.fontSize = fontSize;
  c.scale = scale;
  c.position = screenAnchor;
  c.anchor = anchor;
}

DrawCommand& DrawContext::Geometry(std::vector<DrawVertex> vertices, std::vector<int> indices, Color color) {
  DrawCommand& c = NewCommand(DrawCommand::Kind::Geometry, color);
  // Replaces any lists recycled from `spare_` with the caller's, whose indices must count from 0
  // within `vertices`.
  c.vertices = std::move(vertices);
  c.indices = std::move(indices);
  return c;
}

void DrawContext::ScreenGradient(Rect r, Color top, Color bottom) {
  DrawCommand& c = NewCommand(DrawCommand::Kind::Geometry, top);
  c.antialias = false;
  // Corners run round the rectangle from (xMin, yMin), with `bottom` at yMin and `top` at yMax;
  // the two triangles share the diagonal from corner 0 to corner 2.
  c.vertices = {{{r.xMin(), r.yMin()}, bottom, {0.0f, 1.0f}},
                {{r.xMax(), r.yMin()}, bottom, {1.0f, 1.0f}},
                {{r.xMax(), r.yMax()}, top, {1.0f, 0.0f}},
                {{r.xMin(), r.yMax()}, top, {0.0f, 0.0f}}};
  c.indices = {0, 1, 2, 0, 2, 3};
}

}  // namespace engine
