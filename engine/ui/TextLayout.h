#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/DrawCommand.h"

namespace engine {

class Sprite;
class SpriteAtlas;

struct TextLayoutSettings {
  float fontSize = 32.0f;
  Color color = Color::white();
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool richText = true;
  bool wordWrap = true;
  // Multiplies the distance between lines.
  float lineSpacing = 1.0f;
  const SpriteAtlas* sprites = nullptr;
  // The face of text outside <b> and <i> tags (which add to it).
  FontStyle fontStyle = FontStyle::Normal;
  // Text below the last line that fits the area's height is left out and
  // that line ends in an ellipsis; a line wider than the area is cut to it
  // and ends in one.
  bool ellipsis = false;
};

// One placed piece: characters of one look on one line, or one icon.
struct TextRun {
  std::string text;
  float size = 0.0f;
  Color color;
  FontStyle style = FontStyle::Normal;
  int link = -1;
  const Sprite* sprite = nullptr;
  Rect box;  // local space: x, y of the lower-left corner
};

struct TextLine {
  float width = 0.0f;
  float height = 0.0f;
  float top = 0.0f;  // local y of the line's top edge
};

struct TextLink {
  std::string id;
  std::vector<Rect> boxes;  // one per line it covers
};

struct TextLayoutResult {
  std::vector<TextRun> runs;
  std::vector<TextLine> lines;
  std::vector<TextLink> links;
  // Size of the laid-out text, and the widest line without wrapping.
  float width = 0.0f;
  float height = 0.0f;
  float unwrappedWidth = 0.0f;
  // The base size laid out at, and whether text was left out for an
  // ellipsis.
  float fontSize = 0.0f;
  bool truncated = false;
};

// Lays a (rich) text out in `area` (local space, y up): words wrap at the
// area's width when `wordWrap` (a word longer than the width keeps a line of
// its own), '\n' breaks lines, lines stack from the top by their tallest
// piece, runs of different sizes share a baseline, and the block is aligned
// in the area by `alignment`. Texts that do not fit overflow the area.
TextLayoutResult LayoutText(std::string_view text, const TextLayoutSettings& settings, const Rect& area);

// Whether a layout lies within the area's size.
bool TextFits(const TextLayoutResult& layout, const Rect& area);

// The layout at the largest whole size from `minSize` to `maxSize` (and
// `maxSize` itself) at which the text fits the area; when none does, at
// `minSize` with the settings' ellipsis. Empty text keeps `maxSize`.
TextLayoutResult LayoutTextToFit(std::string_view text, const TextLayoutSettings& settings, const Rect& area,
                                 float minSize, float maxSize);

}  // namespace engine
