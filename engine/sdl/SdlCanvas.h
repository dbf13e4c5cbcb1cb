#pragma once

#include <memory>
#include <string>

#include "engine/math/Color.h"

struct SDL_Surface;

namespace engine {

class SdlFont;
class SdlRenderBackend;

// A picture in memory drawn by our software rasteriser: the same render
// back end as the window's, with no display needed, so a frame can be drawn
// headless and written as a PNG (SDL2_image).
class SdlCanvas {
 public:
  SdlCanvas() = default;
  ~SdlCanvas();
  SdlCanvas(const SdlCanvas&) = delete;
  SdlCanvas& operator=(const SdlCanvas&) = delete;

  // Empty on success, else what failed. Texts use `font`, or a face of the
  // canvas's own when none is given.
  std::string Open(int width, int height, std::shared_ptr<SdlFont> font = nullptr);
  bool isOpen() const { return backend_ != nullptr; }
  // A new picture of another size with the same face; empty on success.
  std::string Resize(int width, int height);

  const std::shared_ptr<SdlRenderBackend>& backend() const { return backend_; }
  const std::shared_ptr<SdlFont>& font() const { return font_; }
  int width() const;
  int height() const;
  // A pixel of the picture, (0, 0) at the bottom left as on screen.
  Color Pixel(int x, int y) const;
  // Empty on success, else what failed.
  std::string SavePng(const std::string& path) const;

 private:
  SDL_Surface* surface_ = nullptr;
  std::shared_ptr<SdlFont> font_;
  std::shared_ptr<SdlRenderBackend> backend_;
};

}  // namespace engine
