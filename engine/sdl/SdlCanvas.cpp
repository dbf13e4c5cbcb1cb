/*
 * Keeps an SDL surface in memory together with a render backend that draws into it. Open makes
 * both, Resize replaces them while keeping the font, and Pixel and SavePng read the surface back.
 * The backend counts as the sign of an open canvas.
 */
#include "engine/sdl/SdlCanvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/sdl/SdlFont.h"
#include "engine/sdl/SdlRenderBackend.h"

namespace engine {

SdlCanvas::~SdlCanvas() {
  backend_.reset();  // it draws into the surface
  if (surface_) SDL_FreeSurface(surface_);
}

std::string SdlCanvas::Resize(int width, int height) {
  if (isOpen() && width == this->width() && height == this->height()) return {};
  // The same font object is handed on, so faces it has already opened are used again.
  std::shared_ptr<SdlFont> font = font_;
  backend_.reset();
  if (surface_) SDL_FreeSurface(surface_);
  surface_ = nullptr;
  return Open(width, height, std::move(font));
}

std::string SdlCanvas::Open(int width, int height, std::shared_ptr<SdlFont> font) {
  // An open canvas is left as it is, whatever size is passed; Resize is the way to change it.
  if (isOpen()) return {};
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface_) return std::string("cannot make a picture: ") + SDL_GetError();
  font_ = font ? std::move(font) : std::make_shared<SdlFont>();
  backend_ = std::make_shared<SdlRenderBackend>(surface_, font_);
  return {};
}

int SdlCanvas::width() const { return surface_ ? surface_->w : 0; }
int SdlCanvas::height() const { return surface_ ? surface_->h : 0; }

Color SdlCanvas::Pixel(int x, int y) const {
  if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return Color::clear();
  // The surface stores its top row first: in a picture 100 high, y = 0 reads row 99.
  const int row = surface_->h - 1 - y;
  // Pitch is in bytes and may exceed the width, so it is divided by the 4 bytes of a pixel.
  const Uint32 v = static_cast<const Uint32*>(surface_->pixels)[row * (surface_->pitch / 4) + x];
  Uint8 r = 0, g = 0, b = 0, a = 0;
  SDL_GetRGBA(v, surface_->format, &r, &g, &b, &a);
  return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

std::string SdlCanvas::SavePng(const std::string& path) const {
  if (!surface_) return "no picture to write";
  if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) return std::string("no PNG writer: ") + IMG_GetError();
  if (IMG_SavePNG(surface_, path.c_str()) != 0) return "cannot write " + path + ": " + IMG_GetError();
  return {};
}

}  // namespace engine
