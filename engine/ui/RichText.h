#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/DrawCommand.h"

namespace engine {

// A piece of a text with one look: plain characters, or one sprite icon.
struct RichSpan {
  std::string text;
  float size = 0.0f;
  Color color;
  FontStyle style = FontStyle::Normal;
  int link = -1;           // index into RichTextParse::linkIds, -1 outside links
  int spriteIndex = -1;    // an icon by atlas index ...
  std::string spriteName;  // ... or by name
  bool isSprite() const { return spriteIndex >= 0 || !spriteName.empty(); }
};

struct RichTextParse {
  std::vector<RichSpan> spans;
  std::vector<std::string> linkIds;
};

// Splits a text into spans. With `rich`, these tags are understood (any
// other text in angle brackets stays as written):
//   <color=#RRGGBB> or <color=#RRGGBBAA> ... </color>
//   <size=150%> (of the base size), <size=40> (absolute) ... </size>
//   <sprite index=n >, <sprite=n>, <sprite name="x">   one icon
//   <link="id"> or <link=id> ... </link>                a tappable region
//   <b> ... </b>, <i> ... </i>                          bold, slanted (over `baseStyle`)
//   <br> a line break; <u> and </u> are accepted and ignored.
// Colour, size and face tags nest; an end tag without a start is ignored.
RichTextParse ParseRichText(std::string_view text, float baseSize, Color baseColor, bool rich,
                            FontStyle baseStyle = FontStyle::Normal);

}  // namespace engine
