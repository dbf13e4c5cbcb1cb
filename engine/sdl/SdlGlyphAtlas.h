#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawCommand.h"
#include "engine/render/SoftwareRaster.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class SdlFont;

// Glyphs of the game's text faces, rasterised once per pixel size and style into
// texture pages and drawn as textured quads by the software rasteriser, so a text that changes every
// frame (a score, a timer) makes no new texture. Pages of a size that has not
// been drawn for a while are released.
class SdlGlyphAtlas {
 public:
  explicit SdlGlyphAtlas(SdlFont& font) : font_(font) {}
  SdlGlyphAtlas(const SdlGlyphAtlas&) = delete;
  SdlGlyphAtlas& operator=(const SdlGlyphAtlas&) = delete;

  // Draws a text command (anchor, lines, scale, angle, colour, blend).
  void Draw(const DrawCommand& text, render::SoftwareRaster& raster);
  // Called once a frame: forgets sizes unused for a while.
  void EndFrame();

  int sizeCount() const { return static_cast<int>(sizes_.size()); }
  int pageCount() const;

 private:
  struct Glyph {
    int page = -1;  // -1: nothing to draw (a space)
    int x = 0, y = 0, w = 0, h = 0;
    int minX = 0, maxY = 0, advance = 0;
  };
  struct Size {
    TTF_Font* face = nullptr;
    // Boxed: the rasteriser keeps pointers to pages until the frame is drawn.
    std::vector<std::unique_ptr<render::RasterTexture>> pages;
    int penX = 0, penY = 0, rowHeight = 0;
    std::unordered_map<std::uint32_t, Glyph> glyphs;
    int lastUsedFrame = 0;
  };

  Size* SizeFor(int pixelSize, FontStyle style);
  const Glyph* GlyphFor(Size& size, std::uint32_t codepoint);
  bool Place(Size& size, int w, int h, Glyph& glyph);
  float LineWidth(Size& size, std::string_view line);
  void AddLine(Size& size, std::string_view line, Vector2 start, float scale, const DrawCommand& c);
  void Flush(const Size& size, DrawBlend blend, render::SoftwareRaster& raster);

  SdlFont& font_;
  // By pixel size and style (size * 4 + style).
  std::unordered_map<int, Size> sizes_;
  int frame_ = 0;
  // Quads of the text being drawn (y up, before the turn), one list per page.
  std::vector<std::vector<DrawVertex>> pageQuads_;
  std::vector<int> quadIndices_;
};

// The code points of UTF-8 text; a broken sequence reads as U+FFFD.
std::vector<std::uint32_t> DecodeUtf8(std::string_view text);

}  // namespace engine
