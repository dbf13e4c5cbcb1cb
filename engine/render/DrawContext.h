#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawCommand.h"

namespace engine {

class Renderer;

// What a renderer draws with: world-space shapes, lines and texts turned
// into screen-space draw commands for one camera. The render pass sets the
// source before each renderer, so every command carries who made it.
class DrawContext {
 public:
  DrawContext(const Camera& camera, std::vector<DrawCommand>& out);
  // The same, taking new commands from `spare` (commands of earlier frames,
  // whose lists keep their room) while it has any.
  DrawContext(const Camera& camera, std::vector<DrawCommand>& out, std::vector<DrawCommand>& spare);

  const Camera& camera() const { return camera_; }
  float pixelsPerUnit() const { return ppu_; }
  Vector2 ToScreen(Vector3 world) const;
  Vector2 ToScreen(Vector2 world) const { return ToScreen(Vector3(world.x, world.y, 0.0f)); }

  void SetSource(const Renderer* renderer);
  // How the commands made from now on mix with the picture (reset to Alpha
  // for each renderer).
  void SetBlend(DrawBlend blend) { blend_ = blend; }
  DrawBlend blend() const { return blend_; }

  // A filled simple polygon (either winding, convex or not).
  void FillPolygon(std::span<const Vector2> worldPoints, Color color);
  // The same with a colour at every point, blended across the inside.
  void FillPolygon(std::span<const Vector2> worldPoints, std::span<const Color> colors);
  // A filled polygon whose triangles are known already (three indices each
  // into the points): one colour, or one at every point.
  void FillTriangles(std::span<const Vector2> worldPoints, std::span<const int> triangles,
                     std::span<const Color> colors);
  // A filled circle (an ellipse when the radii differ), outlined with enough
  // segments for its size on screen.
  void FillCircle(Vector2 worldCenter, float radius, Color color);
  void FillEllipse(Vector2 worldCenter, Vector2 axisX, Vector2 axisY, Color color);
  // A line through the points with a width (world units) and colour at
  // every point; `loop` joins the last point to the first.
  void Polyline(std::span<const Vector2> worldPoints, std::span<const float> widths, std::span<const Color> colors,
                bool loop);
  void Polyline(std::span<const Vector2> worldPoints, float width, Color color, bool loop);
  void Line(Vector2 a, Vector2 b, float width, Color color);
  // A soft stroke: full colour along the middle, fading to nothing at both
  // sides (glows, trails), with a width and colour at every point.
  void GlowLine(std::span<const Vector2> worldPoints, std::span<const float> widths, std::span<const Color> colors);
  // Text anchored at a world point; `worldPerFontPixel` sizes it.
  void Text(Vector3 worldAnchor, const std::string& text, int fontSize, float worldPerFontPixel, TextAnchor anchor,
            Color color, float angle = 0.0f);
  // Text anchored at a screen point, drawn at its font size.
  void ScreenText(Vector2 screenAnchor, const std::string& text, int fontSize, TextAnchor anchor, Color color,
                  float scale = 1.0f);
  // Already projected triangles; the command is returned so that the caller
  // can give it a texture, a blend or no fringe.
  DrawCommand& Geometry(std::vector<DrawVertex> vertices, std::vector<int> indices, Color color);
  // A screen rectangle (pixels) shaded from `bottom` to `top`, without a
  // fringe: backdrops and fades.
  void ScreenGradient(Rect screenRect, Color top, Color bottom);

  int commandCount() const { return static_cast<int>(out_.size()); }

 private:
  struct StrokePoints {
    std::vector<Vector2> points, offsets;
    std::vector<Color> colors;
  };
  DrawCommand& NewCommand(DrawCommand::Kind kind, Color color);
  // Screen points of a stroke and the offset from each to its left side;
  // false when fewer than two distinct points are left.
  bool Stroke(std::span<const Vector2> worldPoints, std::span<const float> widths, std::span<const Color> colors,
              bool& loop, StrokePoints& out) const;

  const Camera& camera_;
  const Camera::ScreenProjection projection_;
  std::vector<DrawCommand>& out_;
  std::vector<DrawCommand>* spare_ = nullptr;
  float ppu_;
  int sourceId_ = 0;
  std::string sourceName_;
  int sortingLayer_ = 0;
  int sortingOrder_ = 0;
  DrawBlend blend_ = DrawBlend::Alpha;
};

}  // namespace engine
