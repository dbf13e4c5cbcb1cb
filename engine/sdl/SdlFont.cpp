/*
 * Opens TrueType faces on demand and measures text with them. All requests go through Face, which
 * starts the library on first use and caches a face for each pair of size and style. Once the
 * library or the regular font fails, failed_ makes later requests return null quietly until Close
 * resets it.
 */
#include "engine/sdl/SdlFont.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <string>

#include "engine/platform/Log.h"

namespace engine {

SdlFont::~SdlFont() {
  // Faces must be closed while the library is still running.
  Close();
  if (initialised_) TTF_Quit();
}

// Leaves the library started; only the faces and the failure mark go, so the next request opens
// the font afresh.
void SdlFont::Close() {
  for (auto& [size, face] : faces_) {
    if (face) TTF_CloseFont(face);
  }
  faces_.clear();
  failed_ = false;
}

TTF_Font* SdlFont::Face(int pixelSize, FontStyle style) {
  if (failed_) return nullptr;
  // Clamped before the lookup, so sizes 600 and 512 share one entry.
  pixelSize = std::clamp(pixelSize, 1, 512);
  auto it = faces_.find({pixelSize, style});
  if (it != faces_.end()) return it->second;
  if (!initialised_) {
    if (TTF_Init() != 0) {
      failed_ = true;
      Debug::LogError(std::string("Font: the TrueType library did not start (") + TTF_GetError() +
                      "); texts are not drawn");
      return nullptr;
    }
    initialised_ = true;
  }
  TTF_Font* face = Open(pixelSize, style);
  if (face) faces_[{pixelSize, style}] = face;
  return face;
}

TTF_Font* SdlFont::Open(int pixelSize, FontStyle style) {
  if (style != FontStyle::Normal) {
    if (TTF_Font* face = TTF_OpenFont(Font::StylePath(style).c_str(), pixelSize)) return face;
    TTF_Font* face = TTF_OpenFont(Font::path().c_str(), pixelSize);
    if (!face) return Face(pixelSize);  // reports the missing regular face
    const int bold = static_cast<int>(style) & static_cast<int>(FontStyle::Bold);
    const int italic = static_cast<int>(style) & static_cast<int>(FontStyle::Italic);
    // This face was opened for this style alone, so the regular face of the same size keeps its
    // look.
    TTF_SetFontStyle(face, (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0));
    return face;
  }
  const std::string& path = Font::path();
  TTF_Font* face = TTF_OpenFont(path.c_str(), pixelSize);
  if (!face) {
    failed_ = true;
    Debug::LogError("Font: cannot open " + path + " (" + TTF_GetError() + "); texts are not drawn");
  }
  return face;
}

bool SdlFont::available() { return Face(16) != nullptr; }

bool SdlFont::Measure(std::string_view text, int pixelSize, float& width, float& height) {
  return MeasureStyled(text, pixelSize, FontStyle::Normal, width, height);
}

bool SdlFont::MeasureStyled(std::string_view text, int pixelSize, FontStyle style, float& width, float& height) {
  // Cleared first, so a caller that ignores the false result still reads zeros.
  width = height = 0.0f;
  TTF_Font* face = Face(pixelSize, style);
  if (!face) return false;
  int lines = 0;
  int widest = 0;
  size_t start = 0;
  while (true) {
    const size_t end = text.find('\n', start);
    const std::string line(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    int w = 0, h = 0;
    if (!line.empty() && TTF_SizeUTF8(face, line.c_str(), &w, &h) == 0) widest = std::max(widest, w);
    // Empty lines count too: "" is one line and "a\n" is two.
    ++lines;
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  width = static_cast<float>(widest);
  // The last line adds its full height and those before it one skip each. With height 20 and skip
  // 24, three lines give 20 + 2 * 24 = 68.
  height = static_cast<float>(TTF_FontHeight(face) + (lines - 1) * TTF_FontLineSkip(face));
  return true;
}

int SdlFont::LineSkip(int pixelSize) {
  TTF_Font* face = Face(pixelSize);
  return face ? TTF_FontLineSkip(face) : 0;
}

}  // namespace engine
