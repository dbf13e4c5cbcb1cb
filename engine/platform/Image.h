#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

// An RGBA picture in memory, 8 bits a channel, rows from the bottom up like
// screen coordinates: what a screen capture gives and a share request takes.
class Image {
 public:
  Image() = default;
  // Transparent black; a negative size counts as 0.
  Image(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ == 0 || height_ == 0; }
  // Outside the picture: transparent black, and writes are ignored.
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color color);
  const std::vector<std::uint8_t>& rgba() const { return rgba_; }

  // Writes the picture as a PNG file (top row first, as the format wants);
  // false with `error` set when it cannot.
  bool WritePng(const std::string& path, std::string* error = nullptr) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> rgba_;
};

}  // namespace engine
