/*
 * Measures UI text through the installed font, and through fixed metrics when no font is available
 * or its measurement fails. A size is rounded to whole pixels, measured there, and the result is
 * scaled by the ratio of the asked size to the rounded one.
 */
#include "engine/ui/TextMetrics.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

namespace {

FixedMetricsFont& Fallback() {
  static FixedMetricsFont font;
  return font;
}

// The lower bound of 1 keeps Scale from dividing by zero: size 0.3 rounds to 0, is measured at 1
// and scaled by 0.3.
int PixelSize(float size) { return std::clamp(static_cast<int>(std::lround(size)), 1, 512); }

// Measuring at whole pixel sizes, then scaled back to the size asked, keeps
// fractional sizes (a canvas scale) close to what is drawn.
float Scale(float size) { return size / static_cast<float>(PixelSize(size)); }

}  // namespace

int FixedMetricsFont::CodePoints(std::string_view text) {
  int n = 0;
  for (unsigned char c : text) {
    // UTF-8 continuation bytes have the form 10xxxxxx, so skipping them counts a code point once,
    // at its lead byte.
    if ((c & 0xC0) != 0x80) ++n;
  }
  return n;
}

bool FixedMetricsFont::Measure(std::string_view text, int pixelSize, float& width, float& height) {
  // Counting starts at one line, so empty text is one line high and a trailing '\n' adds another.
  // "ab\nabc" at 16 pixels is 3 * 0.6 * 16 = 28.8 wide and 2 * 20 = 40 high.
  int lines = 1, widest = 0, current = 0;
  size_t start = 0;
  while (true) {
    const size_t end = text.find('\n', start);
    current = CodePoints(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    widest = std::max(widest, current);
    if (end == std::string_view::npos) break;
    ++lines;
    start = end + 1;
  }
  width = static_cast<float>(widest) * kAdvance * static_cast<float>(pixelSize);
  height = static_cast<float>(LineSkip(pixelSize) * lines);
  return true;
}

int FixedMetricsFont::LineSkip(int pixelSize) {
  // Rounded up to whole pixels: 1.2 * 16 = 19.2 gives 20.
  return static_cast<int>(std::ceil(kLineHeight * static_cast<float>(pixelSize)));
}

float TextMetrics::Width(std::string_view singleLine, float size, FontStyle style) {
  if (singleLine.empty()) return 0.0f;
  float w = 0.0f, h = 0.0f;
  if (!Font::available() || !Font::Measure(singleLine, PixelSize(size), w, h, style)) {
    Fallback().Measure(singleLine, PixelSize(size), w, h);
  }
  return w * Scale(size);
}

float TextMetrics::LineHeight(float size) {
  float w = 0.0f, h = 0.0f;
  if (!Font::available() || !Font::Measure("Ag", PixelSize(size), w, h)) {
    Fallback().Measure("Ag", PixelSize(size), w, h);
  }
  return h * Scale(size);
}

float TextMetrics::LineSkip(float size) {
  // A skip of zero or less counts as no answer, so lines cannot collapse onto each other.
  int skip = Font::available() ? Font::LineSkip(PixelSize(size)) : 0;
  if (skip <= 0) skip = Fallback().LineSkip(PixelSize(size));
  return static_cast<float>(skip) * Scale(size);
}

}  // namespace engine
