#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderBackend.h"
#include "engine/sdl/SdlFont.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// Draws through an SDL_Renderer (the window's, or a software renderer on a
// surface): triangles with SDL_RenderGeometry, texts as textures made with
// SDL2_ttf from `font` (none without one) and kept while they are in use. The renderer's logical size
// follows the frame size, so SDL scales the picture to the window. Does not
// own the SDL_Renderer.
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
  int cachedTextCount() const { return static_cast<int>(texts_.size()); }

 private:
  struct TextTexture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    int lastUsedFrame = 0;
  };
  void DrawGeometry(const DrawCommand& c);
  void DrawText(const DrawCommand& c);
  TextTexture* LineTexture(const std::string& line, int fontSize);
  void DropUnusedTexts();

  SDL_Renderer* renderer_;
  std::shared_ptr<SdlFont> font_;
  bool present_;
  int width_ = 0, height_ = 0;
  int logicalW_ = 0, logicalH_ = 0;
  int frame_ = 0;
  std::unordered_map<std::string, TextTexture> texts_;  // key: size + text
};

}  // namespace engine
