#pragma once

#include <string>
#include <string_view>

typedef struct _TTF_Font TTF_Font;

namespace engine {

// The one text face of the game (a TrueType file opened through SDL2_ttf),
// cached per pixel size. A font that cannot be opened is reported in one
// error line per path, and texts are then skipped.
class Font {
 public:
  static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

  // Closes the open faces; the next use opens the new file.
  static void SetPath(std::string path);
  static const std::string& path();

  // The face at this size (clamped to 1..512), or null when the font cannot
  // be opened.
  static TTF_Font* Face(int pixelSize);
  static bool available();

  // Size in font pixels of a text of one or more lines ('\n'); false (and
  // zero) when the font is missing.
  static bool Measure(std::string_view text, int pixelSize, float& width, float& height);
  // Distance between the baselines of two lines.
  static int LineSkip(int pixelSize);

  // Closes every face (and the library).
  static void Shutdown();
};

}  // namespace engine
