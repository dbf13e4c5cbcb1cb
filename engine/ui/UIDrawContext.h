#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/DrawCommand.h"

namespace engine {

class Canvas;
class Component;
class Transform;

// What a UI graphic draws with: shapes and texts given in the graphic's
// local space become screen-space draw commands of its canvas, faded by the
// canvas groups above it and clipped by the masks above it: shapes are cut
// to the mask's area, and every command carries the area as its clip
// rectangle, so back ends cut glyphs at the pixel. Texts are placed by their
// upper-left corner and rasterised at their size on screen, so they stay
// sharp at any canvas scale; a text line wholly outside the mask is
// dropped.
class UIDrawContext {
 public:
  UIDrawContext(const Canvas& canvas, std::vector<DrawCommand>& out);

  // Who draws next, with the alpha of its groups and the screen area of its
  // masks.
  void Begin(const Component& source, float groupAlpha, std::optional<Rect> screenClip);
  float groupAlpha() const { return alpha_; }
  const Canvas& canvas() const { return canvas_; }

  void FillPolygon(const Transform& space, const std::vector<Vector2>& localPoints, Color color);
  void Text(const Transform& space, Vector2 localUpperLeft, const std::string& text, float localFontSize, Color color,
            FontStyle style = FontStyle::Normal);
  // A command already in screen pixels (world art, particles): it takes the
  // graphic's source and the canvas's order; geometry is cut at the mask's
  // edges, a text is clipped by it at the pixel.
  void Screen(DrawCommand command);
  // Screen pixels of one local unit of `space`.
  float PixelsPerUnit(const Transform& space) const;
  Vector2 ToScreen(const Transform& space, Vector2 local) const;

  int commandCount() const { return static_cast<int>(out_.size()); }

 private:
  DrawCommand& NewCommand(DrawCommand::Kind kind, Color color);
  bool OutsideClip(const Transform& space, Vector2 localUpperLeft, float localFontSize) const;

  const Canvas& canvas_;
  std::vector<DrawCommand>& out_;
  int sourceId_ = 0;
  std::string sourceName_;
  float alpha_ = 1.0f;
  std::optional<Rect> clip_;
};

}  // namespace engine
