#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/EdgeFringe.h"
#include "engine/render/RenderBackend.h"
#include "engine/sdl/SdlFont.h"
#include "engine/sdl/SdlGlyphAtlas.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

// Draws through an SDL_Renderer (the window's, or a software renderer on a
// surface): triangles with SDL_RenderGeometry, their outer edges softened by
// a one-pixel fringe, filled from vertex colours or a texture (the built-in
// soft shapes "glow", "disc" and "ring", else an image file read with
// SDL2_image), blended over the picture or added to it; texts from a glyph
// atlas of `font` (none without one). The renderer's logical size follows
// the frame size, so SDL scales the picture to the window. Does not own the
// SDL_Renderer.
class SdlRenderBackend : public RenderBackend {
 public:
  // With `present` false, EndFrame leaves the picture for the caller to read.
  SdlRenderBackend(SDL_Renderer* renderer, std::shared_ptr<SdlFont> font, bool present = true);
  ~SdlRenderBackend() override;
  SdlRenderBackend(const SdlRenderBackend&) = delete;
  SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

  const char* name() const override { return "sdl2"; }
  void BeginFrame(int width, int height) override;
  void Clear(Color color) override;
  void Submit(const DrawCommand& command) override;
  void EndFrame() override;

  SDL_Renderer* sdlRenderer() const { return renderer_; }
  // Glyph texture pages held now (texts make no texture of their own).
  int glyphPageCount() const { return atlas_ ? atlas_->pageCount() : 0; }
  // Textures made for commands' texture names (built-in or files).
  int textureCount() const { return static_cast<int>(textures_.size()); }

 private:
  void DrawGeometry(const DrawCommand& c);
  SDL_Texture* TextureFor(const std::string& name);

  SDL_Renderer* renderer_;
  std::shared_ptr<SdlFont> font_;
  std::unique_ptr<SdlGlyphAtlas> atlas_;
  bool present_;
  int width_ = 0, height_ = 0;
  int logicalW_ = 0, logicalH_ = 0;
  std::unordered_map<std::string, SDL_Texture*> textures_;  // null: could not be made (reported once)
  // Working memory kept between commands.
  std::vector<DrawVertex> fringed_;
  std::vector<int> fringedIndices_;
  std::vector<SDL_Vertex> sdlVertices_;
  render::EdgeFringeScratch scratch_;
};

}  // namespace engine
