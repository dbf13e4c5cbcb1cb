#include "engine/sdl/SdlRenderBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/Log.h"

namespace engine {

namespace {

Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Width of the soft fringe on shapes' outer edges, in pixels.
constexpr float kFringePixels = 1.0f;
constexpr int kBuiltInSize = 64;

// Alpha of a built-in soft shape at distance r (0 centre, 1 edge) from its
// middle; false for a name that is not built in.
bool BuiltInAlpha(const std::string& name, float r, float& alpha) {
  if (name == "glow") {
    alpha = r >= 1.0f ? 0.0f : std::exp(-r * r * 4.0f) * (1.0f - r * r);
  } else if (name == "disc") {
    alpha = std::clamp((1.0f - r) * kBuiltInSize * 0.5f / 1.5f, 0.0f, 1.0f);
  } else if (name == "ring") {
    const float d = std::abs(r - 0.8f) / 0.2f;
    alpha = d >= 1.0f ? 0.0f : (1.0f - d * d);
  } else {
    return false;
  }
  return true;
}

SDL_Texture* MakeBuiltIn(SDL_Renderer* renderer, const std::string& name) {
  float probe = 0.0f;
  if (!BuiltInAlpha(name, 0.0f, probe)) return nullptr;
  std::vector<Uint32> pixels(static_cast<size_t>(kBuiltInSize) * kBuiltInSize);
  const float half = kBuiltInSize * 0.5f;
  for (int y = 0; y < kBuiltInSize; ++y) {
    for (int x = 0; x < kBuiltInSize; ++x) {
      const float dx = (static_cast<float>(x) + 0.5f - half) / half, dy = (static_cast<float>(y) + 0.5f - half) / half;
      float a = 0.0f;
      BuiltInAlpha(name, std::sqrt(dx * dx + dy * dy), a);
      pixels[static_cast<size_t>(y) * kBuiltInSize + x] = (static_cast<Uint32>(Byte(a)) << 24) | 0x00FFFFFFu;
    }
  }
  SDL_Texture* t =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kBuiltInSize, kBuiltInSize);
  if (t) SDL_UpdateTexture(t, nullptr, pixels.data(), kBuiltInSize * 4);
  return t;
}

}  // namespace

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, std::shared_ptr<SdlFont> font, bool present)
    : renderer_(renderer), font_(std::move(font)), present_(present) {
  if (renderer_ && font_) atlas_ = std::make_unique<SdlGlyphAtlas>(renderer_, *font_);
}

SdlRenderBackend::~SdlRenderBackend() {
  atlas_.reset();
  for (auto& [name, t] : textures_) {
    if (t) SDL_DestroyTexture(t);
  }
}

void SdlRenderBackend::BeginFrame(int width, int height) {
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
  if (!renderer_) return;
  if (width_ != logicalW_ || height_ != logicalH_) {
    SDL_RenderSetLogicalSize(renderer_, width_, height_);
    logicalW_ = width_;
    logicalH_ = height_;
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlRenderBackend::Clear(Color c) {
  if (!renderer_) return;
  SDL_SetRenderDrawColor(renderer_, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
  SDL_RenderClear(renderer_);
}

void SdlRenderBackend::Submit(const DrawCommand& command) {
  if (!renderer_) return;
  if (command.kind == DrawCommand::Kind::Geometry) {
    DrawGeometry(command);
  } else if (atlas_) {
    atlas_->Draw(command, static_cast<float>(height_));
  }
}

SDL_Texture* SdlRenderBackend::TextureFor(const std::string& name) {
  auto it = textures_.find(name);
  if (it != textures_.end()) return it->second;
  SDL_Texture* t = MakeBuiltIn(renderer_, name);
  if (!t) {
    t = IMG_LoadTexture(renderer_, name.c_str());
    if (!t) Debug::LogError("SDL renderer: no texture \"" + name + "\" (" + IMG_GetError() + "); drawn without it");
  }
  if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  textures_.emplace(name, t);
  return t;
}

void SdlRenderBackend::DrawGeometry(const DrawCommand& c) {
  if (c.vertices.empty() || c.indices.size() < 3) return;
  const size_t count = c.indices.size() / 3 * 3;
  for (size_t i = 0; i < count; ++i) {
    const int index = c.indices[i];
    if (index < 0 || static_cast<size_t>(index) >= c.vertices.size()) return;  // a bad list draws nothing
  }
  const std::vector<DrawVertex>* vertices = &c.vertices;
  const std::vector<int>* indices = &c.indices;
  if (c.antialias && c.texture.empty()) {
    fringed_.assign(c.vertices.begin(), c.vertices.end());
    fringedIndices_.assign(c.indices.begin(), c.indices.begin() + static_cast<long>(count));
    render::AppendEdgeFringe(fringed_, fringedIndices_, kFringePixels, scratch_);
    vertices = &fringed_;
    indices = &fringedIndices_;
  }
  sdlVertices_.resize(vertices->size());
  const float h = static_cast<float>(height_);
  for (size_t i = 0; i < vertices->size(); ++i) {
    const DrawVertex& d = (*vertices)[i];
    sdlVertices_[i].position = {d.position.x, h - d.position.y};
    sdlVertices_[i].color = {Byte(d.color.r), Byte(d.color.g), Byte(d.color.b), Byte(d.color.a)};
    sdlVertices_[i].tex_coord = {d.uv.x, d.uv.y};
  }
  SDL_Texture* texture = c.texture.empty() ? nullptr : TextureFor(c.texture);
  const SDL_BlendMode blend = c.blend == DrawBlend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
  if (texture) {
    SDL_SetTextureBlendMode(texture, blend);
  } else {
    SDL_SetRenderDrawBlendMode(renderer_, blend);
  }
  const int n = static_cast<int>(indices == &c.indices ? count : indices->size());
  if (SDL_RenderGeometry(renderer_, texture, sdlVertices_.data(), static_cast<int>(sdlVertices_.size()),
                         indices->data(), n) != 0) {
    static bool reported = false;
    if (!reported) {
      reported = true;
      Debug::LogError(std::string("SDL renderer: cannot draw triangles: ") + SDL_GetError());
    }
  }
  if (!texture && blend != SDL_BLENDMODE_BLEND) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlRenderBackend::EndFrame() {
  if (!renderer_) return;
  if (atlas_) atlas_->EndFrame();
  if (present_) SDL_RenderPresent(renderer_);
}

}  // namespace engine
