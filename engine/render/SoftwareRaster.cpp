#include "engine/render/SoftwareRaster.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <mutex>
#include <thread>

namespace engine::render {

static_assert(std::endian::native == std::endian::little, "pixels are packed as little-endian words");

// The per-pixel helpers must be inlined into the span loops to be fast.
#if defined(__GNUC__)
#define RASTER_INLINE __attribute__((always_inline)) inline
#else
#define RASTER_INLINE inline
#endif

namespace {

constexpr float kFixedOne = 65536.0f;  // colours run in 16.16 fixed point along a span
// Gradients smaller than this (per pixel, on the 0..255 scale) count as none.
constexpr float kFlat = 1e-5f;
// A texture drawn at no more than this many pixels per texel is sampled at
// its nearest texel: filtering would not show.
constexpr float kNearestBelowMagnification = 1.6f;

RASTER_INLINE std::uint32_t Div255(std::uint32_t x) { return (x + 128 + ((x + 128) >> 8)) >> 8; }

RASTER_INLINE std::uint32_t Pack(std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a) {
  return r | (g << 8) | (b << 16) | (a << 24);
}

// A 16.16 fixed-point channel value as a byte, rounded.
RASTER_INLINE std::uint32_t Channel(std::int32_t fixed) {
  return static_cast<std::uint32_t>(std::clamp((fixed + 32768) >> 16, 0, 255));
}

// The blends work on two channels at once (red and blue, green and alpha,
// each in 16 bits of a word), with alpha on a 0..256 scale so that full
// alpha keeps the source exactly.
RASTER_INLINE std::uint32_t Weight(std::uint32_t a) { return a + (a >> 7); }

// The source `s` (its alpha byte 255) over the pixel `d` by weight `k`
// (0..256); the result's alpha is k + d's alpha x (1 - k).
RASTER_INLINE std::uint32_t Over(std::uint32_t d, std::uint32_t s, std::uint32_t k) {
  const std::uint32_t inv = 256 - k;
  const std::uint32_t rb = (((s & 0xFF00FFu) * k + (d & 0xFF00FFu) * inv) >> 8) & 0xFF00FFu;
  const std::uint32_t ga = (((s >> 8) & 0xFF00FFu) * k + ((d >> 8) & 0xFF00FFu) * inv) & 0xFF00FF00u;
  return rb | ga;
}

// The source's colour times weight `k` (0..256) added to the pixel, each
// channel saturating at 255; the pixel's alpha is kept.
RASTER_INLINE std::uint32_t Add(std::uint32_t d, std::uint32_t s, std::uint32_t k) {
  const std::uint32_t add = ((((s & 0xFF00FFu) * k) >> 8) & 0xFF00FFu) | ((((s & 0xFF00u) * k) >> 8) & 0xFF00u);
  return AddBytesSaturated(d, add);
}

// The pixel `d` with the source `s` blended in by weight `k` (0..256).
template <DrawBlend kBlend>
RASTER_INLINE std::uint32_t BlendWeighted(std::uint32_t d, std::uint32_t s, std::uint32_t k) {
  if constexpr (kBlend == DrawBlend::Additive) {
    return Add(d, s, k);
  } else {
    return Over(d, s, k);
  }
}

// The same by alpha `a` (0..255).
template <DrawBlend kBlend>
RASTER_INLINE std::uint32_t Blend(std::uint32_t d, std::uint32_t s, std::uint32_t a) {
  return BlendWeighted<kBlend>(d, s, Weight(a));
}

// Texture coordinates in 16.16 fixed-point texels.
struct TexelPoint {
  std::int32_t u, v;
};

// The four texels around p with their weights (0..256) towards the second.
struct Bilinear {
  long a, b, c, d;  // offsets of (x0, y0), (x1, y0), (x0, y1), (x1, y1)
  std::uint32_t wx, wy;
};

RASTER_INLINE Bilinear Around(const RasterTexture& t, TexelPoint p) {
  const int x0 = p.u >> 16, y0 = p.v >> 16;
  const int xa = std::clamp(x0, 0, t.width() - 1), xb = std::clamp(x0 + 1, 0, t.width() - 1);
  const long ya = std::clamp(y0, 0, t.height() - 1) * static_cast<long>(t.width());
  const long yb = std::clamp(y0 + 1, 0, t.height() - 1) * static_cast<long>(t.width());
  return {ya + xa,
          ya + xb,
          yb + xa,
          yb + xb,
          static_cast<std::uint32_t>(p.u >> 8) & 0xFF,
          static_cast<std::uint32_t>(p.v >> 8) & 0xFF};
}

RASTER_INLINE std::uint32_t Mix(std::uint32_t p00, std::uint32_t p10, std::uint32_t p01, std::uint32_t p11,
                                std::uint32_t wx, std::uint32_t wy) {
  const std::uint32_t top = p00 * (256 - wx) + p10 * wx, bottom = p01 * (256 - wx) + p11 * wx;
  return (top * (256 - wy) + bottom * wy + 32768) >> 16;
}

// The texel nearest to p.
RASTER_INLINE long Nearest(const RasterTexture& t, TexelPoint p) {
  const int x = std::clamp((p.u + 32768) >> 16, 0, t.width() - 1);
  const int y = std::clamp((p.v + 32768) >> 16, 0, t.height() - 1);
  return static_cast<long>(y) * t.width() + x;
}

template <bool kNearest>
RASTER_INLINE std::uint32_t SampleAlpha(const RasterTexture& t, TexelPoint p) {
  const std::uint8_t* m = t.alpha();
  if constexpr (kNearest) return m[Nearest(t, p)];
  const Bilinear k = Around(t, p);
  return Mix(m[k.a], m[k.b], m[k.c], m[k.d], k.wx, k.wy);
}

template <bool kNearest>
RASTER_INLINE std::uint32_t SampleRgba(const RasterTexture& t, TexelPoint p) {
  if constexpr (kNearest) return t.pixels()[Nearest(t, p)];
  const Bilinear k = Around(t, p);
  const std::uint32_t* px = t.pixels();
  std::uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    out |= Mix((px[k.a] >> shift) & 0xFF, (px[k.b] >> shift) & 0xFF, (px[k.c] >> shift) & 0xFF,
               (px[k.d] >> shift) & 0xFF, k.wx, k.wy)
           << shift;
  }
  return out;
}

RASTER_INLINE std::int32_t Fixed(float v) {
  return static_cast<std::int32_t>(std::clamp(v, -32000.0f, 32000.0f) * kFixedOne);
}

}  // namespace

std::uint32_t PackRgba(Color c) {
  auto byte = [](float v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return Pack(byte(c.r), byte(c.g), byte(c.b), byte(c.a));
}

void RasterTexture::Reset(int width, int height, Color fill) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  const std::uint32_t v = PackRgba(fill);
  const size_t n = static_cast<size_t>(width_) * static_cast<size_t>(height_);
  pixels_.assign(n, v);
  alpha_.assign(n, static_cast<std::uint8_t>(v >> 24));
  white_ = (v & 0xFFFFFFu) == 0xFFFFFFu;
}

void RasterTexture::Write(int x, int y, int w, int h, const std::uint8_t* rgba, int pitch) {
  if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > width_ || y + h > height_) return;
  for (int row = 0; row < h; ++row) {
    const size_t at = static_cast<size_t>(y + row) * width_ + x;
    std::memcpy(pixels_.data() + at, rgba + static_cast<long>(row) * pitch, static_cast<size_t>(w) * 4);
    for (int col = 0; col < w; ++col) {
      const std::uint32_t v = pixels_[at + col];
      alpha_[at + col] = static_cast<std::uint8_t>(v >> 24);
      white_ = white_ && (v & 0xFFFFFFu) == 0xFFFFFFu;
    }
  }
}

namespace {

// A triangle ready for its spans: corners in picture rows (y down) sorted
// top to bottom, and every attribute as a plane over the picture.
struct Setup {
  struct Point {
    float x, y;
  };
  Point p[3];
  float originX = 0, originY = 0;
  // Attributes at the origin and their change per pixel along x and y:
  // r, g, b, a on the 0..255 scale, then u, v in texels.
  float value[6] = {}, dx[6] = {}, dy[6] = {};
  bool rowFlat = false;  // the colour does not change along a row

  float At(int k, float x, float y) const { return value[k] + dx[k] * (x - originX) + dy[k] * (y - originY); }
};

// What the texture gives a pixel: nothing, alpha (a white texture) or
// colour and alpha.
enum class Texels { None, Alpha, Rgba };

// Rows are dealt to the bands in stripes of this many, round robin, so
// that a busy part of the picture is shared by every thread.
constexpr int kStripeRows = 4;

// Draws the rows of one band of a picture (band `band` of `bands`), on one
// thread.
class BandPainter {
 public:
  BandPainter(std::uint8_t* pixels, int width, int height, int stride, int band, int bands)
      : pixels_(pixels), width_(width), height_(height), stride_(stride), band_(band), bands_(bands) {}

  void Clear(std::uint32_t value) const {
    for (int y = 0; y < height_; ++y) {
      if (Mine(y)) std::fill_n(Row(y), width_, value);
    }
  }
  void DrawTriangle(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, const RasterTexture* texture,
                    DrawBlend blend) const;

 private:
  template <DrawBlend kBlend>
  void Dispatch(const Setup& s, const RasterTexture* texture) const;
  template <DrawBlend kBlend, Texels kTexels, bool kNearest>
  void ShadeTriangle(const Setup& s, const RasterTexture* texture) const;
  template <DrawBlend kBlend, Texels kTexels, bool kNearest, bool kFlatColour>
  static void ShadeSpan(const Setup& s, const RasterTexture* texture, std::uint32_t* out, int begin, int end, float xc,
                        float yc);
  // Calls shade(row pixels, first x, end x, centre x of the first, centre y)
  // for every row's run of covered pixels.
  template <class Shade>
  void FillSpans(const Setup& s, Shade shade) const;
  std::uint32_t* Row(int y) const { return reinterpret_cast<std::uint32_t*>(pixels_ + static_cast<long>(y) * stride_); }

  bool Mine(int row) const { return (row / kStripeRows) % bands_ == band_; }

  std::uint8_t* pixels_;
  int width_, height_, stride_;
  int band_, bands_;
};

void BandPainter::DrawTriangle(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c,
                               const RasterTexture* texture, DrawBlend blend) const {
  const DrawVertex* v[3] = {&a, &b, &c};
  Setup s;
  const float h = static_cast<float>(height_);
  float top = h, bottom = 0.0f;
  for (int i = 0; i < 3; ++i) {
    s.p[i] = {v[i]->position.x, h - v[i]->position.y};
    if (!std::isfinite(s.p[i].x) || !std::isfinite(s.p[i].y)) return;
    top = std::min(top, s.p[i].y);
    bottom = std::max(bottom, s.p[i].y);
  }
  // A triangle within one stripe of another band: nothing to do here.
  const int firstRow = static_cast<int>(top), lastRow = static_cast<int>(bottom);
  if (bottom - top < kStripeRows && top >= 0.0f && bottom < h && !Mine(firstRow) && !Mine(lastRow)) return;
  const float ex1 = s.p[1].x - s.p[0].x, ey1 = s.p[1].y - s.p[0].y;
  const float ex2 = s.p[2].x - s.p[0].x, ey2 = s.p[2].y - s.p[0].y;
  const float det = ex1 * ey2 - ex2 * ey1;
  if (std::abs(det) < 1e-9f) return;
  const float tw = texture ? static_cast<float>(texture->width()) : 0.0f;
  const float th = texture ? static_cast<float>(texture->height()) : 0.0f;
  float f[3][6];
  for (int i = 0; i < 3; ++i) {
    const Color& col = v[i]->color;
    const float values[6] = {col.r * 255.0f, col.g * 255.0f,         col.b * 255.0f,
                             col.a * 255.0f, v[i]->uv.x * tw - 0.5f, v[i]->uv.y * th - 0.5f};
    std::copy(values, values + 6, f[i]);
  }
  s.originX = s.p[0].x;
  s.originY = s.p[0].y;
  for (int k = 0; k < 6; ++k) {
    const float d1 = f[1][k] - f[0][k], d2 = f[2][k] - f[0][k];
    s.value[k] = f[0][k];
    s.dx[k] = (d1 * ey2 - d2 * ey1) / det;
    s.dy[k] = (d2 * ex1 - d1 * ex2) / det;
  }
  s.rowFlat =
      std::abs(s.dx[0]) < kFlat && std::abs(s.dx[1]) < kFlat && std::abs(s.dx[2]) < kFlat && std::abs(s.dx[3]) < kFlat;
  std::sort(s.p, s.p + 3, [](const Setup::Point& l, const Setup::Point& r) { return l.y < r.y; });
  if (blend == DrawBlend::Additive) {
    Dispatch<DrawBlend::Additive>(s, texture);
  } else {
    Dispatch<DrawBlend::Alpha>(s, texture);
  }
}

template <DrawBlend kBlend>
void BandPainter::Dispatch(const Setup& s, const RasterTexture* texture) const {
  if (!texture && s.rowFlat) {
    FillSpans(s, [&s](std::uint32_t* out, int begin, int end, float xc, float yc) {
      const std::uint32_t r = Channel(Fixed(s.At(0, xc, yc))), g = Channel(Fixed(s.At(1, xc, yc)));
      const std::uint32_t b = Channel(Fixed(s.At(2, xc, yc))), a = Channel(Fixed(s.At(3, xc, yc)));
      if (a == 0) return;
      const std::uint32_t colour = Pack(r, g, b, 255);
      if (a == 255 && kBlend == DrawBlend::Alpha) {
        std::fill(out + begin, out + end, colour);
        return;
      }
      for (int x = begin; x < end; ++x) out[x] = Blend<kBlend>(out[x], colour, a);
    });
    return;
  }
  if (!texture) {
    ShadeTriangle<kBlend, Texels::None, false>(s, nullptr);
    return;
  }
  // Texels per pixel along the picture's axes: below 1/magnification the
  // nearest texel is as good as a filtered one.
  const float step = std::max({std::abs(s.dx[4]), std::abs(s.dx[5]), std::abs(s.dy[4]), std::abs(s.dy[5])});
  const bool nearest = step * kNearestBelowMagnification >= 1.0f;
  if (texture->white()) {
    nearest ? ShadeTriangle<kBlend, Texels::Alpha, true>(s, texture)
            : ShadeTriangle<kBlend, Texels::Alpha, false>(s, texture);
  } else {
    nearest ? ShadeTriangle<kBlend, Texels::Rgba, true>(s, texture)
            : ShadeTriangle<kBlend, Texels::Rgba, false>(s, texture);
  }
}

template <DrawBlend kBlend, Texels kTexels, bool kNearest>
void BandPainter::ShadeTriangle(const Setup& s, const RasterTexture* texture) const {
  if (s.rowFlat) {
    FillSpans(s, [&s, texture](std::uint32_t* out, int begin, int end, float xc, float yc) {
      ShadeSpan<kBlend, kTexels, kNearest, true>(s, texture, out, begin, end, xc, yc);
    });
  } else {
    FillSpans(s, [&s, texture](std::uint32_t* out, int begin, int end, float xc, float yc) {
      ShadeSpan<kBlend, kTexels, kNearest, false>(s, texture, out, begin, end, xc, yc);
    });
  }
}

// One span with its colour (unless the colour is the same along the row)
// and its place on the texture stepped pixel by pixel.
template <DrawBlend kBlend, Texels kTexels, bool kNearest, bool kFlatColour>
void BandPainter::ShadeSpan(const Setup& s, const RasterTexture* texture, std::uint32_t* out, int begin, int end,
                            float xc, float yc) {
  std::int32_t col[4], step[4];
  for (int k = 0; k < 4; ++k) {
    col[k] = Fixed(s.At(k, xc, yc));
    step[k] = kFlatColour ? 0 : Fixed(s.dx[k]);
  }
  TexelPoint t{Fixed(s.At(4, xc, yc)), Fixed(s.At(5, xc, yc))};
  const TexelPoint tStep{Fixed(s.dx[4]), Fixed(s.dx[5])};
  const std::uint32_t a0 = Channel(col[3]);
  const std::uint32_t colour0 = Pack(Channel(col[0]), Channel(col[1]), Channel(col[2]), 255);
  if (kFlatColour && a0 == 0) return;
  const std::uint32_t weight0 = Weight(a0);
  for (int x = begin; x < end; ++x) {
    std::uint32_t colour = colour0, a = a0;
    if constexpr (!kFlatColour) {
      colour = Pack(Channel(col[0]), Channel(col[1]), Channel(col[2]), 255);
      a = Channel(col[3]);
      for (int k = 0; k < 4; ++k) col[k] += step[k];
    }
    if constexpr (kTexels == Texels::Alpha && kFlatColour) {
      // The weight straight from the texel: the commonest case (particles).
      const std::uint32_t k = (weight0 * SampleAlpha<kNearest>(*texture, t) + 128) >> 8;
      t.u += tStep.u;
      t.v += tStep.v;
      if (k != 0) out[x] = BlendWeighted<kBlend>(out[x], colour, k);
      continue;
    } else if constexpr (kTexels == Texels::Alpha) {
      a = Div255(a * SampleAlpha<kNearest>(*texture, t));
    } else if constexpr (kTexels == Texels::Rgba) {
      const std::uint32_t texel = SampleRgba<kNearest>(*texture, t);
      colour = Pack(Div255((colour & 0xFF) * (texel & 0xFF)), Div255(((colour >> 8) & 0xFF) * ((texel >> 8) & 0xFF)),
                    Div255(((colour >> 16) & 0xFF) * ((texel >> 16) & 0xFF)), 255);
      a = Div255(a * (texel >> 24));
    }
    if constexpr (kTexels != Texels::None) {
      t.u += tStep.u;
      t.v += tStep.v;
    }
    if (a != 0) out[x] = Blend<kBlend>(out[x], colour, a);
  }
}

template <class Shade>
void BandPainter::FillSpans(const Setup& s, Shade shade) const {
  const Setup::Point &top = s.p[0], &mid = s.p[1], &bottom = s.p[2];
  const int rowBegin = std::max(0, static_cast<int>(std::ceil(std::max(top.y - 0.5f, -1.0f))));
  const int rowEnd =
      std::min(height_, static_cast<int>(std::ceil(std::min(bottom.y - 0.5f, static_cast<float>(height_)))));
  // Every edge runs top to bottom, evaluated the same way by each triangle
  // that has it, so neighbours agree on the pixels between them.
  auto edgeX = [](const Setup::Point& from, const Setup::Point& to, float y) {
    return from.x + (y - from.y) * ((to.x - from.x) / (to.y - from.y));
  };
  for (int row = rowBegin; row < rowEnd; ++row) {
    if (!Mine(row)) continue;
    const float yc = static_cast<float>(row) + 0.5f;
    const float xLong = edgeX(top, bottom, yc);
    const float xShort = yc < mid.y ? edgeX(top, mid, yc) : edgeX(mid, bottom, yc);
    const float xl = std::min(xLong, xShort), xr = std::max(xLong, xShort);
    const int begin = std::max(0, static_cast<int>(std::ceil(std::max(xl - 0.5f, -1.0f))));
    const int end = std::min(width_, static_cast<int>(std::ceil(std::min(xr - 0.5f, static_cast<float>(width_)))));
    if (begin < end) shade(Row(row), begin, end, static_cast<float>(begin) + 0.5f, yc);
  }
}

// Threads that draw the bands of a frame together with the caller. One
// batch at a time: Run returns when every band of it is drawn.
class BandWorkers {
 public:
  static BandWorkers& Instance() {
    static BandWorkers workers;
    return workers;
  }
  int bandCount() const { return static_cast<int>(threads_.size()) + 1; }

  // Calls work(band) for every band 0 .. bandCount() - 1; the caller draws
  // band 0.
  void Run(const std::function<void(int)>& work) {
    if (threads_.empty()) {
      work(0);
      return;
    }
    {
      std::lock_guard<std::mutex> lock(mutex_);
      work_ = &work;
      pending_ = static_cast<int>(threads_.size());
      ++batch_;
    }
    wake_.notify_all();
    work(0);
    std::unique_lock<std::mutex> lock(mutex_);
    done_.wait(lock, [this] { return pending_ == 0; });
    work_ = nullptr;
  }

  ~BandWorkers() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
  }

 private:
  BandWorkers() {
    const int helpers = std::clamp(static_cast<int>(std::thread::hardware_concurrency()) / 2, 1, kMaxBands) - 1;
    for (int i = 0; i < helpers; ++i) threads_.emplace_back([this, i] { Serve(i + 1); });
  }

  void Serve(int band) {
    unsigned long long seen = 0;
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      wake_.wait(lock, [&] { return stopping_ || batch_ != seen; });
      if (stopping_) return;
      seen = batch_;
      const std::function<void(int)>* work = work_;
      lock.unlock();
      (*work)(band);
      lock.lock();
      if (--pending_ == 0) done_.notify_one();
    }
  }

  static constexpr int kMaxBands = 8;
  std::vector<std::thread> threads_;
  std::mutex mutex_;
  std::condition_variable wake_, done_;
  const std::function<void(int)>* work_ = nullptr;
  int pending_ = 0;
  unsigned long long batch_ = 0;
  bool stopping_ = false;
};

}  // namespace

void SoftwareRaster::Bind(std::uint8_t* pixels, int width, int height, int stride) {
  ops_.clear();
  vertices_.clear();
  indices_.clear();
  pixels_ = pixels;
  width_ = pixels ? std::max(width, 0) : 0;
  height_ = pixels ? std::max(height, 0) : 0;
  stride_ = stride;
}

void SoftwareRaster::Clear(Color color) {
  if (!pixels_) return;
  ops_.push_back({Op::Kind::Clear, PackRgba(color), 0, 0, nullptr, DrawBlend::Alpha});
}

void SoftwareRaster::DrawTriangles(std::span<const DrawVertex> vertices, std::span<const int> indices,
                                   const RasterTexture* texture, DrawBlend blend) {
  if (!pixels_) return;
  const size_t count = indices.size() / 3 * 3;
  for (size_t i = 0; i < count; ++i) {
    if (indices[i] < 0 || static_cast<size_t>(indices[i]) >= vertices.size()) return;
  }
  if (count == 0) return;
  if (texture && texture->empty()) texture = nullptr;
  const int base = static_cast<int>(vertices_.size());
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  const size_t first = indices_.size();
  for (size_t i = 0; i < count; ++i) indices_.push_back(base + indices[i]);
  ops_.push_back({Op::Kind::Triangles, 0, first, count, texture, blend});
}

void SoftwareRaster::Flush() {
  if (ops_.empty()) return;
  if (pixels_ && width_ > 0 && height_ > 0) {
    BandWorkers& workers = BandWorkers::Instance();
    // Small pictures are not worth splitting.
    const int bands = height_ >= 64 ? workers.bandCount() : 1;
    workers.Run([&](int band) {
      if (band < bands) DrawBand(band, bands);
    });
  }
  ops_.clear();
  vertices_.clear();
  indices_.clear();
}

void ForEachRowBlock(int rows, const std::function<void(int begin, int end)>& work) {
  BandWorkers& workers = BandWorkers::Instance();
  const int blocks = rows >= 64 ? workers.bandCount() : 1;
  if (blocks == 1) {
    work(0, rows);
    return;
  }
  workers.Run([&](int block) {
    if (block < blocks) work(rows * block / blocks, rows * (block + 1) / blocks);
  });
}

void SoftwareRaster::DrawBand(int band, int bands) const {
  const BandPainter painter(pixels_, width_, height_, stride_, band, bands);
  for (const Op& op : ops_) {
    if (op.kind == Op::Kind::Clear) {
      painter.Clear(op.clearValue);
      continue;
    }
    for (size_t i = op.firstIndex; i < op.firstIndex + op.indexCount; i += 3) {
      painter.DrawTriangle(vertices_[indices_[i]], vertices_[indices_[i + 1]], vertices_[indices_[i + 2]], op.texture,
                           op.blend);
    }
  }
}

}  // namespace engine::render
