/*
 * Turns a frame's draw commands into pixels through one software rasteriser, which BeginFrame
 * binds either to the caller's surface or to the frame_ buffer. Submit hands it geometry and
 * texts, and ApplyBloom and EndFrame flush it before the pixels are read. The rasteriser may still
 * hold work when a call returns, so the order of flushing, settling and releasing resources
 * matters throughout. Without a surface, Show then carries the finished buffer to the SDL
 * renderer.
 */
#include "engine/sdl/SdlRenderBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/render/BuiltInTextures.h"
#include "engine/render/RenderTexture.h"

namespace engine {

namespace {

// Width of the soft fringe on shapes' outer edges, in pixels.
constexpr float kFringePixels = 1.0f;

// An image file as a raster texture; false (with the reason logged) when it
// cannot be read.
bool LoadImage(const std::string& path, render::RasterTexture& out) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  // RGBA32 fixes the byte order as R, G, B, A on every platform, whatever the file held. A failed
  // load skips the conversion, so one null test covers both failures.
  SDL_Surface* rgba = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  if (!rgba) {
    Debug::LogError("SDL renderer: no texture \"" + path + "\" (" + IMG_GetError() + "); drawn without it");
    if (loaded) SDL_FreeSurface(loaded);
    return false;
  }
  out.Reset(rgba->w, rgba->h, Color::clear());
  out.Write(0, 0, rgba->w, rgba->h, static_cast<const std::uint8_t*>(rgba->pixels), rgba->pitch);
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(loaded);
  return true;
}

}  // namespace

// The atlas keeps a plain reference to the font, so font_ is declared before atlas_ and is
// destroyed after it.
SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, std::shared_ptr<SdlFont> font, bool present)
    : renderer_(renderer), font_(std::move(font)), present_(present) {
  if (font_) atlas_ = std::make_unique<SdlGlyphAtlas>(*font_);
}

SdlRenderBackend::SdlRenderBackend(SDL_Surface* surface, std::shared_ptr<SdlFont> font)
    : surface_(surface), font_(std::move(font)), present_(false) {
  if (font_) atlas_ = std::make_unique<SdlGlyphAtlas>(*font_);
}

SdlRenderBackend::~SdlRenderBackend() {
  raster_.Settle();  // the textures go before the raster does
  if (frameTexture_) SDL_DestroyTexture(frameTexture_);
}

void SdlRenderBackend::BeginFrame(int width, int height) {
  raster_.Flush();  // a frame that was never ended is finished first
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
  if (surface_) {
    // The smaller of frame and surface size is bound: an 800 wide frame on a 640 wide surface
    // draws 640 columns and stays inside the rows.
    raster_.Bind(static_cast<std::uint8_t*>(surface_->pixels), std::min(width_, surface_->w),
                 std::min(height_, surface_->h), surface_->pitch);
    return;
  }
  if (!renderer_) return;
  // The texture and buffer are remade only when the size changes; otherwise the buffer keeps the
  // last frame's pixels until Clear.
  if (width_ != logicalW_ || height_ != logicalH_) {
    SDL_RenderSetLogicalSize(renderer_, width_, height_);
    if (frameTexture_) SDL_DestroyTexture(frameTexture_);
    frameTexture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, width_, height_);
    if (frameTexture_) SDL_SetTextureBlendMode(frameTexture_, SDL_BLENDMODE_NONE);
    // This may move the buffer, which is why the flush above comes first and Bind runs again
    // below.
    frame_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0);
    logicalW_ = width_;
    logicalH_ = height_;
  }
  raster_.Bind(frame_.data(), width_, height_, width_ * 4);
}

void SdlRenderBackend::Clear(Color c) { raster_.Clear(c); }

void SdlRenderBackend::Submit(const DrawCommand& command) {
  if (!raster_.bound()) return;
  raster_.SetClip(command.clipped ? &command.clipRect : nullptr);
  if (command.kind == DrawCommand::Kind::Geometry) {
    DrawGeometry(command);
    raster_.DrawAhead();
  } else if (atlas_) {
    raster_.Settle();  // a new glyph may be written into a page still being drawn from
    atlas_->Draw(command, raster_);
  }
}

void SdlRenderBackend::ApplyBloom(const BloomSettings& settings) {
  if (!raster_.bound() || !settings.active) return;
  // Bloom works on finished pixels, so everything submitted so far must land first; later commands
  // are drawn over the result without bloom.
  raster_.Flush();
  std::uint8_t* pixels = surface_ ? static_cast<std::uint8_t*>(surface_->pixels) : frame_.data();
  const int stride = surface_ ? surface_->pitch : width_ * 4;
  bloom_.Apply(pixels, raster_.width(), raster_.height(), stride, settings);
  ++bloomFrames_;
}

const render::RasterTexture* SdlRenderBackend::TextureFor(const std::string& name) {
  // Render textures change and go: looked up each time, never kept.
  if (const render::RasterTexture* live = RenderTexture::Find(name)) return live;
  auto it = textures_.find(name);
  if (it == textures_.end()) {
    render::RasterTexture t;
    if (!render::MakeBuiltInTexture(name, t)) LoadImage(name, t);
    // An empty texture is stored on failure too, so a missing file is tried and logged once. Map
    // elements keep their address as the map grows, so pointers handed out earlier stay valid.
    it = textures_.emplace(name, std::move(t)).first;
  }
  return it->second.empty() ? nullptr : &it->second;
}

void SdlRenderBackend::DrawGeometry(const DrawCommand& c) {
  if (c.vertices.empty() || c.indices.size() < 3) return;
  // Leftover indices that form no whole triangle are dropped: 8 indices give 8 / 3 * 3 = 6, two
  // triangles.
  const size_t count = c.indices.size() / 3 * 3;
  for (size_t i = 0; i < count; ++i) {
    const int index = c.indices[i];
    if (index < 0 || static_cast<size_t>(index) >= c.vertices.size()) return;  // a bad list draws nothing
  }
  if (c.antialias && c.texture.empty()) {
    fringed_.assign(c.vertices.begin(), c.vertices.end());
    fringedIndices_.assign(c.indices.begin(), c.indices.begin() + static_cast<long>(count));
    render::AppendEdgeFringe(fringed_, fringedIndices_, kFringePixels, scratch_);
    raster_.DrawTriangles(fringed_, fringedIndices_, nullptr, c.blend);
    return;
  }
  const render::RasterTexture* texture = c.texture.empty() ? nullptr : TextureFor(c.texture);
  raster_.DrawTriangles(c.vertices, std::span<const int>(c.indices.data(), count), texture, c.blend);
}

void SdlRenderBackend::Show() {
  if (!renderer_ || !frameTexture_) return;
  SDL_UpdateTexture(frameTexture_, nullptr, frame_.data(), width_ * 4);
  // The bars around a picture of another shape than the window stay black.
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, frameTexture_, nullptr, nullptr);
  if (present_) SDL_RenderPresent(renderer_);
}

void SdlRenderBackend::EndFrame() {
  // The flush comes first because the atlas may release pages that waiting quads still point to,
  // and Show copies the buffer.
  raster_.Flush();
  if (atlas_) atlas_->EndFrame();
  if (!surface_) Show();
}

}  // namespace engine
