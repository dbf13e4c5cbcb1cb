#include "engine/sdl/SdlRenderBackend.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/Log.h"
#include "engine/render/TextRenderer.h"

namespace engine {

namespace {

Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Text textures not drawn for this many frames are released.
constexpr int kTextKeepFrames = 120;

}  // namespace

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, std::shared_ptr<SdlFont> font, bool present)
    : renderer_(renderer), font_(std::move(font)), present_(present) {}

SdlRenderBackend::~SdlRenderBackend() {
  for (auto& [key, t] : texts_) {
    if (t.texture) SDL_DestroyTexture(t.texture);
  }
}

void SdlRenderBackend::BeginFrame(int width, int height) {
  ++frame_;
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
  } else {
    DrawText(command);
  }
}

void SdlRenderBackend::DrawGeometry(const DrawCommand& c) {
  if (c.vertices.empty() || c.indices.size() < 3) return;
  std::vector<SDL_Vertex> v(c.vertices.size());
  const float h = static_cast<float>(height_);
  for (size_t i = 0; i < c.vertices.size(); ++i) {
    const DrawVertex& d = c.vertices[i];
    v[i].position = {d.position.x, h - d.position.y};
    v[i].color = {Byte(d.color.r), Byte(d.color.g), Byte(d.color.b), Byte(d.color.a)};
    v[i].tex_coord = {0.0f, 0.0f};
  }
  const int count = static_cast<int>(c.indices.size() / 3 * 3);
  for (int i = 0; i < count; ++i) {
    const int index = c.indices[static_cast<size_t>(i)];
    if (index < 0 || static_cast<size_t>(index) >= v.size()) return;  // a bad list draws nothing
  }
  if (SDL_RenderGeometry(renderer_, nullptr, v.data(), static_cast<int>(v.size()), c.indices.data(), count) != 0) {
    static bool reported = false;
    if (!reported) {
      reported = true;
      Debug::LogError(std::string("SDL renderer: cannot draw triangles: ") + SDL_GetError());
    }
  }
}

SdlRenderBackend::TextTexture* SdlRenderBackend::LineTexture(const std::string& line, int fontSize) {
  const std::string key = std::to_string(fontSize) + '\n' + line;
  auto it = texts_.find(key);
  if (it != texts_.end()) {
    it->second.lastUsedFrame = frame_;
    return &it->second;
  }
  TTF_Font* face = font_->Face(fontSize);
  if (!face) return nullptr;
  // White glyphs, tinted per draw by colour and alpha modulation.
  SDL_Surface* surface = TTF_RenderUTF8_Blended(face, line.c_str(), SDL_Color{255, 255, 255, 255});
  if (!surface) return nullptr;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  TextTexture t;
  t.texture = texture;
  t.width = surface->w;
  t.height = surface->h;
  t.lastUsedFrame = frame_;
  SDL_FreeSurface(surface);
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return &texts_.emplace(key, t).first->second;
}

void SdlRenderBackend::DrawText(const DrawCommand& c) {
  if (c.text.empty() || c.scale <= 0.0f) return;
  if (!font_) return;
  TTF_Font* face = font_->Face(c.fontSize);
  if (!face) return;
  float boxW = 0.0f, boxH = 0.0f;
  font_->Measure(c.text, c.fontSize, boxW, boxH);
  const float s = c.scale;
  const float lineSkip = static_cast<float>(TTF_FontLineSkip(face)) * s;
  // Box corners in screen space (y up), then each line placed from the top.
  const Vector2 offset = TextAnchorOffset(c.anchor, boxW * s, boxH * s);
  const float boxLeft = c.position.x + offset.x;
  const float boxTop = c.position.y + offset.y + boxH * s;
  const int column = static_cast<int>(c.anchor) % 3;
  const float h = static_cast<float>(height_);

  size_t start = 0;
  int lineIndex = 0;
  while (true) {
    const size_t end = c.text.find('\n', start);
    const std::string line = c.text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!line.empty()) {
      if (TextTexture* t = LineTexture(line, c.fontSize)) {
        const float w = static_cast<float>(t->width) * s;
        const float lh = static_cast<float>(t->height) * s;
        const float x = boxLeft + (boxW * s - w) * 0.5f * static_cast<float>(column);
        const float top = boxTop - lineSkip * static_cast<float>(lineIndex);
        SDL_FRect dst{x, h - top, w, lh};
        SDL_SetTextureColorMod(t->texture, Byte(c.color.r), Byte(c.color.g), Byte(c.color.b));
        SDL_SetTextureAlphaMod(t->texture, Byte(c.color.a));
        if (c.angle == 0.0f) {
          SDL_RenderCopyF(renderer_, t->texture, nullptr, &dst);
        } else {
          // Turned about the anchor; SDL turns clockwise in its y-down space.
          SDL_FPoint centre{c.position.x - x, (h - c.position.y) - (h - top)};
          SDL_RenderCopyExF(renderer_, t->texture, nullptr, &dst, -c.angle, &centre, SDL_FLIP_NONE);
        }
      }
    }
    ++lineIndex;
    if (end == std::string::npos) break;
    start = end + 1;
  }
}

void SdlRenderBackend::DropUnusedTexts() {
  for (auto it = texts_.begin(); it != texts_.end();) {
    if (frame_ - it->second.lastUsedFrame > kTextKeepFrames) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = texts_.erase(it);
    } else {
      ++it;
    }
  }
}

void SdlRenderBackend::EndFrame() {
  if (!renderer_) return;
  DropUnusedTexts();
  if (present_) SDL_RenderPresent(renderer_);
}

}  // namespace engine
