#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/DrawCommand.h"

namespace engine::render {

// A picture to fill triangles from: RGBA, 8 bits a channel (bytes R, G, B,
// A in memory), row 0 at the top. A texture whose every pixel is white
// (shaped by alpha alone: soft shapes, glyphs) is sampled through its alpha
// only, which is much cheaper.
class RasterTexture {
 public:
  // Every pixel `fill`.
  void Reset(int width, int height, Color fill);
  // Copies a w x h block of RGBA pixels (rows `pitch` bytes apart) to (x, y);
  // the block must lie inside.
  void Write(int x, int y, int w, int h, const std::uint8_t* rgba, int pitch);

  bool empty() const { return width_ <= 0 || height_ <= 0; }
  int width() const { return width_; }
  int height() const { return height_; }
  bool white() const { return white_; }
  const std::uint32_t* pixels() const { return pixels_.data(); }
  const std::uint8_t* alpha() const { return alpha_.data(); }

 private:
  int width_ = 0;
  int height_ = 0;
  bool white_ = true;
  std::vector<std::uint32_t> pixels_;
  std::vector<std::uint8_t> alpha_;
};

// Our own scanline rasteriser for the software picture: triangles in
// screen pixels (bottom-left origin, y up, as draw commands give them) with
// their vertex colours interpolated across, optionally modulated by a
// texture (bilinear when magnified, else the nearest texel; clamped to its
// edges), blended over the picture by their alpha or added to it. A pixel
// belongs to a triangle when its centre lies inside (left and top edges
// inclusive), so triangles sharing an edge cover every pixel along it once.
//
// Drawing is recorded, then done at Flush by several threads at once, each
// over its own rows (stripes dealt round robin); each runs every recorded
// operation in order, so the picture is the same as drawn one by one.
// DrawAhead lets the helper threads start on what is recorded while the
// caller records more. Textures must stay alive and unchanged where used
// until Flush (or Settle). Draws into memory it does not own.
class SoftwareRaster {
 public:
  SoftwareRaster() = default;
  ~SoftwareRaster() { Settle(); }
  SoftwareRaster(const SoftwareRaster&) = delete;
  SoftwareRaster& operator=(const SoftwareRaster&) = delete;

  // `pixels` RGBA as RasterTexture, rows `stride` bytes apart, row 0 at the
  // top of the picture. Anything recorded and not flushed for the previous
  // picture is dropped (its memory may be gone).
  void Bind(std::uint8_t* pixels, int width, int height, int stride);
  bool bound() const { return pixels_ != nullptr; }
  int width() const { return width_; }
  int height() const { return height_; }

  void Clear(Color color);
  // Triangles drawn from now on cover only the pixels whose centres lie in
  // `screenClip` (screen pixels, bottom-left origin); none for the whole
  // picture. Clears ignore it; Bind forgets it.
  void SetClip(const Rect* screenClip);
  // Triangles of three indices each; an index outside `vertices` draws
  // nothing of the list.
  void DrawTriangles(std::span<const DrawVertex> vertices, std::span<const int> indices, const RasterTexture* texture,
                     DrawBlend blend);
  // Draws everything recorded; the picture is complete when it returns.
  void Flush();
  // Hands what is recorded so far to the helper threads, which draw it
  // while the caller goes on recording, and returns at once; while an
  // earlier hand-over is still being drawn it does nothing (the next call
  // or Flush takes the lot). Main thread only.
  void DrawAhead();
  // Returns once what DrawAhead handed over is drawn: the textures it uses
  // may change from then on.
  void Settle();

 private:
  // Pixels an operation may touch: columns [x0, x1), rows [y0, y1) from
  // the top.
  struct ClipBox {
    int x0 = 0, x1 = 1 << 30, y0 = 0, y1 = 1 << 30;
  };
  struct Op {
    enum class Kind { Clear, Triangles };
    Kind kind;
    std::uint32_t clearValue;
    size_t firstIndex, indexCount;
    const RasterTexture* texture;
    DrawBlend blend;
    ClipBox clip = {};
  };
  // Operations with the vertices and indices they use.
  struct Batch {
    std::vector<Op> ops;
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;
    void clear();
  };
  void DrawBand(const Batch& batch, int band, int bands) const;

  std::uint8_t* pixels_ = nullptr;
  int width_ = 0, height_ = 0, stride_ = 0;
  ClipBox clip_;
  Batch recording_;
  // What DrawAhead handed over, and the helpers' work on it while drawn.
  Batch ahead_;
  std::function<void(int)> aheadWork_;
  bool drawingAhead_ = false;
};

// Calls work(begin, end) for consecutive blocks of rows [0, rows) on the
// rasteriser's threads at once (one block for few rows) and returns when all
// are done. Blocks must not touch each other's rows. Main thread only.
void ForEachRowBlock(int rows, const std::function<void(int begin, int end)>& work);

// Packs a colour the way the rasteriser stores pixels.
std::uint32_t PackRgba(Color c);

// Every byte of `a` plus the same byte of `b`, at most 255: done for the
// four at once, without carries from one byte into the next.
inline std::uint32_t AddBytesSaturated(std::uint32_t a, std::uint32_t b) {
  const std::uint32_t sum = ((a & 0x7F7F7F7Fu) + (b & 0x7F7F7F7Fu)) ^ ((a ^ b) & 0x80808080u);
  const std::uint32_t overflow = ((a & b) | ((a | b) & ~sum)) & 0x80808080u;
  return sum | ((overflow >> 7) * 0xFFu);
}

// AddBytesSaturated(d[i], add[i]) into d[i] for the n words, several at a
// time where the processor can.
void AddBytesSaturatedSpan(std::uint32_t* d, const std::uint32_t* add, long n);

}  // namespace engine::render
