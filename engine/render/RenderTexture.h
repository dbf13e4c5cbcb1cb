#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/DrawCommand.h"
#include "engine/render/SoftwareRaster.h"

namespace engine {

// An off-screen picture of its own size: draw commands (in its pixels,
// origin at the bottom left, y up) rasterised into it by the software
// rasteriser, whatever the frame's back end. A command shows it by naming
// it as its texture (`name()`), so a camera's picture (a camera with a
// target), still UI art or a share image is drawn once and then costs one
// textured quad a frame. Texts are not drawn into it (the glyphs belong to
// the window's back end).
class RenderTexture {
 public:
  // Sizes are limited to 1 .. 4096 on each side.
  RenderTexture(int width, int height);
  ~RenderTexture();
  RenderTexture(const RenderTexture&) = delete;
  RenderTexture& operator=(const RenderTexture&) = delete;

  // "rendertexture/<n>", unique in the process.
  const std::string& name() const { return name_; }
  int width() const { return width_; }
  int height() const { return height_; }

  // The picture becomes `clear`, then the commands over it, in order.
  void Render(std::span<const DrawCommand> commands, Color clear = Color(0.0f, 0.0f, 0.0f, 0.0f));
  // How many times it was rendered.
  int version() const { return version_; }
  // RGBA bytes, row 0 at the top.
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  Color GetPixel(int x, int yFromBottom) const;

  const render::RasterTexture& texture() const { return texture_; }
  // The live render texture of that name, or null: what back ends draw
  // from.
  static const render::RasterTexture* Find(std::string_view name);

 private:
  std::string name_;
  int width_, height_;
  int version_ = 0;
  std::vector<std::uint8_t> pixels_;
  render::RasterTexture texture_;
};

}  // namespace engine
