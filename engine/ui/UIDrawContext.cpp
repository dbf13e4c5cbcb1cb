/*
 * Turns shapes and texts from a graphic's local space into screen-space commands appended to a
 * shared list. Begin must come before a graphic draws: it sets the source, group alpha and clip
 * area that later calls use. Local points go through the transform to world space and through the
 * canvas to the screen, and clipping happens there. The group alpha is only handed out by
 * groupAlpha(); colours passed in must already include it.
 */
#include "engine/ui/UIDrawContext.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/object/Component.h"
#include "engine/object/Transform.h"
#include "engine/render/Triangulate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIClip.h"
#include "engine/ui/UIGeometry.h"

namespace engine {

UIDrawContext::UIDrawContext(const Canvas& canvas, std::vector<DrawCommand>& out) : canvas_(canvas), out_(out) {}

void UIDrawContext::Begin(const Component& source, float groupAlpha, std::optional<Rect> screenClip) {
  sourceId_ = source.GetInstanceID();
  sourceName_ = source.name();
  alpha_ = groupAlpha;
  clip_ = screenClip;
}

// The returned reference points into the output vector, so it holds only until the next command is
// added.
DrawCommand& UIDrawContext::NewCommand(DrawCommand::Kind kind, Color color) {
  DrawCommand& c = out_.emplace_back();
  c.kind = kind;
  c.sourceId = sourceId_;
  c.sourceName = sourceName_;
  c.sortingOrder = canvas_.sortingOrder;
  c.color = color;
  if (clip_) {
    c.clipped = true;
    c.clipRect = *clip_;
  }
  return c;
}

Vector2 UIDrawContext::ToScreen(const Transform& space, Vector2 local) const {
  return canvas_.WorldToScreen(space.TransformPoint({local.x, local.y, 0.0f}));
}

float UIDrawContext::PixelsPerUnit(const Transform& space) const {
  // Measured along local y, so under uneven scaling the vertical scale decides.
  const Vector2 o = ToScreen(space, {0.0f, 0.0f}), up = ToScreen(space, {0.0f, 1.0f});
  return (up - o).magnitude();
}

void UIDrawContext::FillPolygon(const Transform& space, const std::vector<Vector2>& localPoints, Color color) {
  if (localPoints.size() < 3 || color.a <= 0.0f) return;
  std::vector<Vector2> screen;
  screen.reserve(localPoints.size());
  for (Vector2 p : localPoints) screen.push_back(ToScreen(space, p));
  // The clip area is in screen pixels, so the points are mapped first. Cutting can leave nothing,
  // hence the second size check.
  if (clip_) screen = uigeometry::ClipToRect(screen, *clip_);
  if (screen.size() < 3) return;
  DrawCommand& c = NewCommand(DrawCommand::Kind::Geometry, color);
  c.vertices.reserve(screen.size());
  for (Vector2 p : screen) c.vertices.push_back({p, color});
  render::TriangulatePolygon(screen, c.indices);
}

// A line's glyphs lie within about a line height below its upper-left
// corner, right of it. Turned texts are left to the back end's cut.
bool UIDrawContext::OutsideClip(const Transform& space, Vector2 localUpperLeft, float localFontSize) const {
  if (!clip_) return false;
  const Vector2 a = ToScreen(space, localUpperLeft);
  const Vector2 b = ToScreen(space, localUpperLeft - Vector2(0.0f, localFontSize * 1.3f));
  const Vector2 along = ToScreen(space, localUpperLeft + Vector2(1.0f, 0.0f)) - a;
  // A direction that rises more than 1e-4 of its run counts as turned, and the box test below
  // would not fit it.
  if (std::fabs(along.y) > 1e-4f * std::fabs(along.x)) return false;
  // At one pixel per unit, size 20 and a corner at y 100 span 74 to 100; a mask starting at y 100
  // or above drops the line.
  const float top = std::max(a.y, b.y), bottom = std::min(a.y, b.y);
  const bool beyondSide = along.x > 0.0f ? a.x >= clip_->xMax() : a.x <= clip_->xMin();
  return top <= clip_->yMin() || bottom >= clip_->yMax() || beyondSide;
}

void UIDrawContext::Text(const Transform& space, Vector2 localUpperLeft, const std::string& text, float localFontSize,
                         Color color, FontStyle style) {
  if (text.empty() || color.a <= 0.0f || OutsideClip(space, localUpperLeft, localFontSize)) return;
  const float ppu = PixelsPerUnit(space);
  // Size 12 at 1.5 pixels per unit gives 18; tiny texts stay at one pixel or more. The scale below
  // is 1 because this size already includes it.
  const int pixels = std::max(1, Mathf::RoundToInt(localFontSize * ppu));
  const Vector2 at = ToScreen(space, localUpperLeft);
  const Vector2 right = ToScreen(space, localUpperLeft + Vector2(1.0f, 0.0f)) - at;
  DrawCommand& c = NewCommand(DrawCommand::Kind::Text, color);
  c.text = text;
  c.fontSize = pixels;
  c.fontStyle = style;
  c.scale = 1.0f;
  c.angle = std::atan2(right.y, right.x) * Mathf::Rad2Deg;
  // Snaps rounding noise to exactly zero, so upright text carries no tiny rotation.
  if (std::fabs(c.angle) < 1e-3f) c.angle = 0.0f;
  c.position = at;
  c.anchor = TextAnchor::UpperLeft;
}

void UIDrawContext::Screen(DrawCommand command) {
  if (clip_) {
    if (command.kind == DrawCommand::Kind::Text) {
      // Cut at the pixel by the rasteriser, as the toolkit's own texts are.
      command.clipped = true;
      command.clipRect = *clip_;
    } else if (!uiclip::ClipGeometry(command, *clip_)) {
      return;
    }
  }
  // Whatever source, order, layer and camera the command arrived with is overwritten, so it sorts
  // with this canvas.
  command.sourceId = sourceId_;
  command.sourceName = sourceName_;
  command.sortingOrder = canvas_.sortingOrder;
  command.sortingLayer = 0;
  command.cameraId = 0;
  out_.push_back(std::move(command));
}

}  // namespace engine
