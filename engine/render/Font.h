#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/DrawCommand.h"

namespace engine {

// What measures texts in the one text face of the game. The windowed game
// plugs in the SDL2_ttf back end; headless, there is none and texts are
// skipped.
class FontBackend {
 public:
  virtual ~FontBackend() = default;
  // Whether the face at Font::path() can be used.
  virtual bool available() = 0;
  virtual bool Measure(std::string_view text, int pixelSize, float& width, float& height) = 0;
  // The same in another face; back ends with one face measure every style
  // in it.
  virtual bool MeasureStyled(std::string_view text, int pixelSize, FontStyle style, float& width, float& height) {
    (void)style;
    return Measure(text, pixelSize, width, height);
  }
  virtual int LineSkip(int pixelSize) = 0;
  // Closes the open faces: Font::path() changed.
  virtual void Close() = 0;
};

// The one text face of the game (a TrueType file), through the installed
// back end. A font that cannot be opened is reported by the back end in one
// error line per path, and texts are then skipped.
class Font {
 public:
  static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

  // The back end that measures texts; without one (headless) every text is
  // skipped.
  static void SetBackend(std::shared_ptr<FontBackend> backend);

  // Closes the open faces; the next use opens the new file.
  static void SetPath(std::string path);
  static const std::string& path();
  // The file of a style's face beside the regular one, named as the DejaVu
  // family names them ("X.ttf", "X-Bold.ttf", "X-Oblique.ttf",
  // "X-BoldOblique.ttf"); the regular path for Normal.
  static std::string StylePath(FontStyle style);

  static bool available();

  // Size in font pixels of a text of one or more lines ('\n'); false (and
  // zero) when the font is missing.
  static bool Measure(std::string_view text, int pixelSize, float& width, float& height,
                      FontStyle style = FontStyle::Normal);
  // Distance between the baselines of two lines; 0 when the font is missing.
  static int LineSkip(int pixelSize);
};

}  // namespace engine
