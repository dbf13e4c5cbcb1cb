#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/BloomPass.h"
#include "engine/render/EdgeFringe.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/SoftwareRaster.h"
#include "engine/sdl/SdlFont.h"
#include "engine/sdl/SdlGlyphAtlas.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

// Draws every frame with our own software rasteriser into a picture in
// memory: triangles with their outer edges softened by a one-pixel fringe,
// filled from vertex colours or a texture (the built-in soft shapes "glow",
// "disc" and "ring", else an image file read with SDL2_image), blended over
// the picture or added to it; texts from a glyph atlas of `font` (none
// without one), in the face of their style; a command's clip rectangle cuts
// its pixels; the bloom pass over the cameras' picture when asked. The
// picture is either a surface given by the caller (drawn straight into), or
// a picture of the frame's size shown through an SDL_Renderer (copied to a
// streaming texture at EndFrame and scaled to the window). Owns neither the
// renderer nor the surface.
class SdlRenderBackend : public RenderBackend {
 public:
  // With `present` false, EndFrame copies the picture to the renderer's
  // target and leaves it there for the caller to read.
  SdlRenderBackend(SDL_Renderer* renderer, std::shared_ptr<SdlFont> font, bool present = true);
  // Draws into `surface` (32-bit RGBA32; the frame is clipped to its size).
  SdlRenderBackend(SDL_Surface* surface, std::shared_ptr<SdlFont> font);
  ~SdlRenderBackend() override;
  SdlRenderBackend(const SdlRenderBackend&) = delete;
  SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

  const char* name() const override { return "sdl2"; }
  void BeginFrame(int width, int height) override;
  void Clear(Color color) override;
  void Submit(const DrawCommand& command) override;
  void ApplyBloom(const BloomSettings& settings) override;
  void EndFrame() override;

  // Glyph pages held now (texts make no texture of their own).
  int glyphPageCount() const { return atlas_ ? atlas_->pageCount() : 0; }
  // Textures made for commands' texture names (built-in or files).
  int textureCount() const { return static_cast<int>(textures_.size()); }
  // Frames the bloom pass ran over.
  int bloomFrames() const { return bloomFrames_; }

 private:
  void DrawGeometry(const DrawCommand& c);
  const render::RasterTexture* TextureFor(const std::string& name);
  void Show();

  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* surface_ = nullptr;
  std::shared_ptr<SdlFont> font_;
  std::unique_ptr<SdlGlyphAtlas> atlas_;
  bool present_ = true;
  int width_ = 0, height_ = 0;
  int logicalW_ = 0, logicalH_ = 0;
  // The picture when no surface was given, and its copy on the renderer.
  std::vector<std::uint8_t> frame_;
  SDL_Texture* frameTexture_ = nullptr;
  render::SoftwareRaster raster_;
  BloomPass bloom_;
  int bloomFrames_ = 0;
  std::unordered_map<std::string, render::RasterTexture> textures_;  // empty: could not be made (reported once)
  // Working memory kept between commands.
  std::vector<DrawVertex> fringed_;
  std::vector<int> fringedIndices_;
  render::EdgeFringeScratch scratch_;
};

}  // namespace engine
