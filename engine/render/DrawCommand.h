#pragma once

#include <string>
#include <vector>

#include "engine/asset/Fields.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

// Where a text's anchor point sits on the text.
enum class TextAnchor {
  UpperLeft = 0,
  UpperCenter = 1,
  UpperRight = 2,
  MiddleLeft = 3,
  MiddleCenter = 4,
  MiddleRight = 5,
  LowerLeft = 6,
  LowerCenter = 7,
  LowerRight = 8,
};
ENGINE_ENUM_NAMES(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
                  LowerCenter, LowerRight)

// The face a text is drawn in: the regular face or one of its bold and
// slanted companions.
enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };
ENGINE_ENUM_NAMES(FontStyle, Normal, Bold, Italic, BoldAndItalic)

inline FontStyle CombineFontStyles(FontStyle a, FontStyle b) {
  return static_cast<FontStyle>(static_cast<int>(a) | static_cast<int>(b));
}

// A vertex in screen pixels (bottom-left origin, y up), with its place on
// the command's texture (0..1 both ways, v down) when it has one.
struct DrawVertex {
  Vector2 position;
  Color color;
  Vector2 uv;

  DrawVertex() = default;
  DrawVertex(Vector2 position_, Color color_, Vector2 uv_ = {}) : position(position_), color(color_), uv(uv_) {}
};

// How a command's pixels mix with what is already drawn: over it by their
// alpha, or added to it (glows and sparks).
enum class DrawBlend { Alpha = 0, Additive = 1 };
ENGINE_ENUM_NAMES(DrawBlend, Alpha, Additive)

// One drawing operation handed to a backend, already in screen space.
struct DrawCommand {
  enum class Kind { Geometry, Text };
  Kind kind = Kind::Geometry;

  // Who asked for it, for tests and diagnostics (0 / empty for overlays).
  int sourceId = 0;
  std::string sourceName;
  int cameraId = 0;
  int sortingLayer = 0;
  int sortingOrder = 0;
  // When set, only pixels whose centres lie in `clipRect` (screen pixels)
  // are drawn: what a mask above a UI graphic leaves visible.
  bool clipped = false;
  Rect clipRect;
  // The principal colour (a shape's fill, a line's start, a text's colour).
  Color color;

  // Geometry: triangles, three indices each.
  std::vector<DrawVertex> vertices;
  std::vector<int> indices;
  // The texture the triangles are filled from, by name (a back end's
  // built-in soft shape such as "glow", or an image file); empty for plain
  // vertex colours.
  std::string texture;
  DrawBlend blend = DrawBlend::Alpha;
  // Outer edges get a soft one-pixel fringe (back ends that can).
  bool antialias = true;

  // Text: `position` is the anchor point; glyphs are rasterised at
  // `fontSize` pixels and drawn `scale` times that size, turned by `angle`
  // degrees (counter-clockwise) about the anchor.
  std::string text;
  int fontSize = 0;
  FontStyle fontStyle = FontStyle::Normal;
  float scale = 1.0f;
  float angle = 0.0f;
  Vector2 position;
  TextAnchor anchor = TextAnchor::MiddleCenter;
};

}  // namespace engine
