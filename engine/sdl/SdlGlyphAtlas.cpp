/*
 * Draws text as textured quads from pages of glyphs that are rendered once and then reused. Draw
 * picks a pixel size, splits the text into lines, measures them with LineWidth and places them
 * with AddLine, which collects quads by page; Flush then sends each page's quads to the
 * rasteriser. Each size and style has its own pages, filled by GlyphFor and Place. EndFrame must
 * run once a frame, as its counter decides when unused sizes are dropped.
 */
#include "engine/sdl/SdlGlyphAtlas.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/render/TextRenderer.h"
#include "engine/sdl/SdlFont.h"

namespace engine {

namespace {

// Side of a square page in pixels, also the divisor that turns glyph positions into texture
// coordinates.
constexpr int kPageSize = 512;
// Glyphs are kept one pixel apart so that filtering never bleeds.
constexpr int kPadding = 1;
// Sizes not drawn for this many frames are released.
constexpr int kKeepFrames = 180;
// Drawn sizes are rounded to this step, so an animated scale does not make
// a new size every frame; the rest of the scale stretches the quads.
constexpr int kSizeStep = 2;

// Reads one codepoint at i, which must be inside s, and moves i past it. Malformed input gives
// U+FFFD, and i moves by at least one byte in every case, so the callers' loops end. The bytes E2
// 82 AC start with 2, become 0x82 and end as 0x20AC.
std::uint32_t NextCodepoint(std::string_view s, size_t& i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = byte(i);
  int extra = 0;
  std::uint32_t cp = 0;
  if (c < 0x80) {
    ++i;
    return c;
  } else if ((c & 0xE0) == 0xC0) {
    extra = 1;
    cp = c & 0x1F;
  } else if ((c & 0xF0) == 0xE0) {
    extra = 2;
    cp = c & 0x0F;
  } else if ((c & 0xF8) == 0xF0) {
    extra = 3;
    cp = c & 0x07;
  } else {
    ++i;
    return 0xFFFD;
  }
  // The sequence is cut off by the end of the text, so what is left counts as one bad character.
  if (i + static_cast<size_t>(extra) >= s.size()) {
    i = s.size();
    return 0xFFFD;
  }
  for (int k = 1; k <= extra; ++k) {
    const unsigned char cc = byte(i + static_cast<size_t>(k));
    if ((cc & 0xC0) != 0x80) {
      // Stops at the byte that broke the sequence, not after it, so a plain letter there is still
      // decoded.
      i += static_cast<size_t>(k);
      return 0xFFFD;
    }
    cp = (cp << 6) | (cc & 0x3F);
  }
  i += static_cast<size_t>(extra) + 1;
  return cp;
}

// Rotates p about pivot, counter-clockwise with y up: a quarter turn takes the offset (1, 0) to
// (0, 1).
Vector2 Turn(Vector2 p, Vector2 pivot, float cosA, float sinA) {
  const Vector2 d = p - pivot;
  return {pivot.x + d.x * cosA - d.y * sinA, pivot.y + d.x * sinA + d.y * cosA};
}

}  // namespace

std::vector<std::uint32_t> DecodeUtf8(std::string_view text) {
  std::vector<std::uint32_t> out;
  // A codepoint takes at least one byte, so the byte count is enough room.
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) out.push_back(NextCodepoint(text, i));
  return out;
}

int SdlGlyphAtlas::pageCount() const {
  int n = 0;
  for (const auto& [px, size] : sizes_) n += static_cast<int>(size.pages.size());
  return n;
}

SdlGlyphAtlas::Size* SdlGlyphAtlas::SizeFor(int pixelSize, FontStyle style) {
  // The low two bits hold the style and the rest the size: size 24 with style value 2 gives 98.
  const int key = pixelSize * 4 + (static_cast<int>(style) & 3);
  auto it = sizes_.find(key);
  if (it == sizes_.end()) {
    TTF_Font* face = font_.Face(pixelSize, style);
    // Nothing is stored for a face that failed to open, so the next draw asks the font again.
    if (!face) return nullptr;
    it = sizes_.emplace(key, Size{}).first;
    it->second.face = face;
  }
  it->second.lastUsedFrame = frame_;
  return &it->second;
}

// Fills the last page in rows from left to right, each row as high as its tallest glyph. False
// means the glyph is too large for even an empty page.
bool SdlGlyphAtlas::Place(Size& size, int w, int h, Glyph& glyph) {
  if (w + kPadding > kPageSize || h + kPadding > kPageSize) return false;
  // With penX at 500, a glyph 20 wide would end at 521 with its padding, past 512, so a new row
  // starts below the current one.
  if (size.pages.empty() || size.penX + w + kPadding > kPageSize) {
    size.penX = 0;
    size.penY += size.rowHeight;
    size.rowHeight = 0;
  }
  if (size.pages.empty() || size.penY + h + kPadding > kPageSize) {
    // Clear white, so that filtering at a glyph's rim fades its tint out.
    render::RasterTexture& page = *size.pages.emplace_back(std::make_unique<render::RasterTexture>());
    page.Reset(kPageSize, kPageSize, Color(1, 1, 1, 0));
    // A new page starts at its corner; free space left on the page before is not used again.
    size.penX = size.penY = size.rowHeight = 0;
  }
  glyph.page = static_cast<int>(size.pages.size()) - 1;
  glyph.x = size.penX;
  glyph.y = size.penY;
  glyph.w = w;
  glyph.h = h;
  size.penX += w + kPadding;
  size.rowHeight = std::max(size.rowHeight, h + kPadding);
  return true;
}

const SdlGlyphAtlas::Glyph* SdlGlyphAtlas::GlyphFor(Size& size, std::uint32_t codepoint) {
  auto it = size.glyphs.find(codepoint);
  if (it != size.glyphs.end()) return &it->second;
  Glyph g;
  int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
  if (TTF_GlyphMetrics32(size.face, codepoint, &minX, &maxX, &minY, &maxY, &advance) != 0) {
    // A codepoint without metrics is cached as well, so the library is asked about it only once.
    return &size.glyphs.emplace(codepoint, g).first->second;
  }
  g.advance = advance;
  // The rendered picture starts left of the pen only when the glyph reaches there, and its top is
  // at the font's ascent rather than at the glyph's own top.
  g.minX = std::min(minX, 0);
  g.maxY = TTF_FontAscent(size.face);
  // A glyph with no area, such as a space, keeps its advance but takes no room on a page.
  if (maxX > minX && maxY > minY) {
    // White glyphs, tinted per draw by the vertex colour.
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(size.face, codepoint, SDL_Color{255, 255, 255, 255});
    SDL_Surface* rgba = rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (rgba && Place(size, rgba->w, rgba->h, g)) {
      size.pages[static_cast<size_t>(g.page)]->Write(g.x, g.y, g.w, g.h, static_cast<const std::uint8_t*>(rgba->pixels),
                                                     rgba->pitch);
    } else {
      // Page -1 marks a glyph that moves the pen but is not drawn.
      g.page = -1;
    }
    if (rgba) SDL_FreeSurface(rgba);
    if (rendered) SDL_FreeSurface(rendered);
  }
  return &size.glyphs.emplace(codepoint, g).first->second;
}

// Width in unscaled pixels. It must add up kerning and advances just as AddLine does, or centred
// and right-aligned lines would shift.
float SdlGlyphAtlas::LineWidth(Size& size, std::string_view line) {
  float w = 0.0f;
  std::uint32_t previous = 0;
  for (size_t i = 0; i < line.size();) {
    const std::uint32_t cp = NextCodepoint(line, i);
    if (previous) w += static_cast<float>(TTF_GetFontKerningSizeGlyphs32(size.face, previous, cp));
    w += static_cast<float>(GlyphFor(size, cp)->advance);
    previous = cp;
  }
  return w;
}

// start is the left end of the baseline, with y pointing up. Corners go in the order top left, top
// right, bottom right, bottom left, which Flush relies on.
void SdlGlyphAtlas::AddLine(Size& size, std::string_view line, Vector2 start, float scale, const DrawCommand& c) {
  const Color col = c.color;
  float pen = start.x;
  std::uint32_t previous = 0;
  for (size_t i = 0; i < line.size();) {
    const std::uint32_t cp = NextCodepoint(line, i);
    if (previous) pen += static_cast<float>(TTF_GetFontKerningSizeGlyphs32(size.face, previous, cp)) * scale;
    const Glyph* g = GlyphFor(size, cp);
    previous = cp;
    if (g->page >= 0) {
      // A glyph may sit on a page that has had no quads yet, so the list grows to reach it.
      if (pageQuads_.size() <= static_cast<size_t>(g->page)) pageQuads_.resize(static_cast<size_t>(g->page) + 1);
      const float left = pen + static_cast<float>(g->minX) * scale;
      const float top = start.y + static_cast<float>(g->maxY) * scale;
      const float w = static_cast<float>(g->w) * scale, h = static_cast<float>(g->h) * scale;
      const float u0 = static_cast<float>(g->x) / kPageSize, v0 = static_cast<float>(g->y) / kPageSize;
      const float u1 = static_cast<float>(g->x + g->w) / kPageSize, v1 = static_cast<float>(g->y + g->h) / kPageSize;
      auto& quads = pageQuads_[static_cast<size_t>(g->page)];
      quads.push_back({{left, top}, col, {u0, v0}});
      quads.push_back({{left + w, top}, col, {u1, v0}});
      quads.push_back({{left + w, top - h}, col, {u1, v1}});
      quads.push_back({{left, top - h}, col, {u0, v1}});
    }
    pen += static_cast<float>(g->advance) * scale;
  }
}

void SdlGlyphAtlas::Draw(const DrawCommand& c, render::SoftwareRaster& raster) {
  // Written as a negation so that a NaN scale is turned away too.
  if (c.text.empty() || !(c.scale > 0.0f) || c.color.a <= 0.0f) return;
  const float wanted = static_cast<float>(c.fontSize) * c.scale;
  // A wanted size of 25 rounds to 26 and is drawn at scale 25/26. A wanted 500 is held at 384 and
  // stretched by about 1.3.
  const int px = std::clamp(static_cast<int>(std::lround(wanted / kSizeStep)) * kSizeStep, kSizeStep, 384);
  Size* size = SizeFor(px, c.fontStyle);
  if (!size) return;
  const float scale = wanted / static_cast<float>(px);
  const float lineSkip = static_cast<float>(TTF_FontLineSkip(size->face)) * scale;
  const float height = static_cast<float>(TTF_FontHeight(size->face)) * scale;

  std::vector<std::string_view> lines;
  const std::string_view text = c.text;
  // Yields at least one line, so lines.size() - 1 below cannot wrap round.
  for (size_t start = 0;;) {
    const size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  std::vector<float> widths;
  float boxW = 0.0f;
  for (std::string_view line : lines) {
    widths.push_back(LineWidth(*size, line) * scale);
    boxW = std::max(boxW, widths.back());
  }
  const float boxH = height + lineSkip * static_cast<float>(lines.size() - 1);
  const Vector2 offset = TextAnchorOffset(c.anchor, boxW, boxH);
  const float boxLeft = c.position.x + offset.x;
  const float boxTop = c.position.y + offset.y + boxH;
  // Anchors run in rows of three, so the remainder gives 0 for left, 1 for centre and 2 for right.
  const int column = static_cast<int>(c.anchor) % 3;

  // The lists are shared by all sizes and keep their memory between draws, so old quads must go
  // first.
  for (auto& quads : pageQuads_) quads.clear();
  for (size_t i = 0; i < lines.size(); ++i) {
    const float x = boxLeft + (boxW - widths[i]) * 0.5f * static_cast<float>(column);
    const float baseline =
        boxTop - lineSkip * static_cast<float>(i) - static_cast<float>(TTF_FontAscent(size->face)) * scale;
    AddLine(*size, lines[i], {x, baseline}, scale, c);
  }
  // Done after layout and about the command's position, so the whole block turns round its anchor
  // point. The factor converts degrees to radians.
  if (c.angle != 0.0f) {
    const float a = c.angle * 0.017453292f, cosA = std::cos(a), sinA = std::sin(a);
    for (auto& quads : pageQuads_) {
      for (DrawVertex& v : quads) v.position = Turn(v.position, c.position, cosA, sinA);
    }
  }
  Flush(*size, c.blend, raster);
}

// Makes one draw call for each page in use, since a call takes a single texture.
void SdlGlyphAtlas::Flush(const Size& size, DrawBlend blend, render::SoftwareRaster& raster) {
  for (size_t page = 0; page < pageQuads_.size() && page < size.pages.size(); ++page) {
    const auto& quads = pageQuads_[page];
    if (quads.empty()) continue;
    quadIndices_.clear();
    for (int q = 0; q < static_cast<int>(quads.size() / 4); ++q) {
      const int b = q * 4;
      // Two triangles share the diagonal from the first to the third corner: quad 1 gives 4, 5, 6
      // and 4, 6, 7.
      quadIndices_.insert(quadIndices_.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
    }
    raster.DrawTriangles(quads, quadIndices_, size.pages[page].get(), blend);
  }
}

void SdlGlyphAtlas::EndFrame() {
  ++frame_;
  for (auto it = sizes_.begin(); it != sizes_.end();) {
    // A size last drawn on frame 10 survives until the counter reads 191, when the gap of 181
    // passes the limit. Its pages go with it.
    if (frame_ - it->second.lastUsedFrame > kKeepFrames) {
      it = sizes_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
