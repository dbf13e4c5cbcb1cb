#pragma once

#include <string_view>

#include "engine/render/Font.h"

namespace engine {

// A font back end that needs no font file: every character (UTF-8 code
// point) is 0.6 of the size wide and a line is 1.2 sizes high. Headless runs
// and tests measure with it, so layouts come out the same on every machine.
class FixedMetricsFont : public FontBackend {
 public:
  static constexpr float kAdvance = 0.6f;
  static constexpr float kLineHeight = 1.2f;

  bool available() override { return true; }
  bool Measure(std::string_view text, int pixelSize, float& width, float& height) override;
  int LineSkip(int pixelSize) override;
  void Close() override {}

  static int CodePoints(std::string_view text);
};

// How the UI measures texts: through the installed font when there is one,
// else with the fixed metrics above. Sizes and results are in pixels of the
// size asked.
struct TextMetrics {
  static float Width(std::string_view singleLine, float size, FontStyle style = FontStyle::Normal);
  // Height of one line of glyphs, and the distance between two baselines.
  static float LineHeight(float size);
  static float LineSkip(float size);
  // Part of the line height above the baseline.
  static float Ascent(float size) { return LineHeight(size) * 0.8f; }
};

}  // namespace engine
