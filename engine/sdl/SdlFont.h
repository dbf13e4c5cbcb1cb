#pragma once

#include <map>
#include <string_view>

#include "engine/render/Font.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

// The text face through SDL2_ttf: Font::path() opened once per pixel size on
// first use. A path that cannot be opened is reported in one error line and
// not tried again until the path changes. Closes its faces (and its hold on
// the library) when destroyed.
class SdlFont : public FontBackend {
 public:
  SdlFont() = default;
  ~SdlFont() override;
  SdlFont(const SdlFont&) = delete;
  SdlFont& operator=(const SdlFont&) = delete;

  // The face at this size (clamped to 1..512), or null when the font cannot
  // be opened.
  TTF_Font* Face(int pixelSize);

  bool available() override;
  bool Measure(std::string_view text, int pixelSize, float& width, float& height) override;
  int LineSkip(int pixelSize) override;
  void Close() override;

 private:
  std::map<int, TTF_Font*> faces_;
  bool initialised_ = false;
  bool failed_ = false;  // this path could not be opened (already reported)
};

}  // namespace engine
