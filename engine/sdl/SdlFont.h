#pragma once

#include <map>
#include <string_view>
#include <utility>

#include "engine/render/Font.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

// The text face through SDL2_ttf: Font::path() opened once per pixel size on
// first use. A path that cannot be opened is reported in one error line and
// not tried again until the path changes. The bold and slanted faces are
// the files beside it (Font::StylePath); where one is missing, the regular
// face is emboldened or slanted by the library instead. Closes its faces
// (and its hold on the library) when destroyed.
class SdlFont : public FontBackend {
 public:
  SdlFont() = default;
  ~SdlFont() override;
  SdlFont(const SdlFont&) = delete;
  SdlFont& operator=(const SdlFont&) = delete;

  // The face at this size (clamped to 1..512), or null when the font cannot
  // be opened.
  TTF_Font* Face(int pixelSize, FontStyle style = FontStyle::Normal);

  bool available() override;
  bool Measure(std::string_view text, int pixelSize, float& width, float& height) override;
  bool MeasureStyled(std::string_view text, int pixelSize, FontStyle style, float& width, float& height) override;
  int LineSkip(int pixelSize) override;
  void Close() override;

 private:
  TTF_Font* Open(int pixelSize, FontStyle style);

  std::map<std::pair<int, FontStyle>, TTF_Font*> faces_;
  bool initialised_ = false;
  bool failed_ = false;  // this path could not be opened (already reported)
};

}  // namespace engine
