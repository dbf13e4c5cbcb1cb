#include "engine/render/SoftwareRaster.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <mutex>
#include <thread>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// The same samples where every texel read lies inside the texture, so
// nothing needs clamping (see UnclampedRun).
template <bool kNearest>
RASTER_INLINE std::uint32_t SampleAlphaInside(const RasterTexture& t, TexelPoint p) {
  const std::uint8_t* m = t.alpha();
  if constexpr (kNearest) return m[static_cast<long>((p.v + 32768) >> 16) * t.width() + ((p.u + 32768) >> 16)];
  const long a = static_cast<long>(p.v >> 16) * t.width() + (p.u >> 16);
  return Mix(m[a], m[a + 1], m[a + t.width()], m[a + t.width() + 1], static_cast<std::uint32_t>(p.u >> 8) & 0xFF,
             static_cast<std::uint32_t>(p.v >> 8) & 0xFF);
}

// Pixels [first, last) of a span.
struct PixelRun {
  long first, last;
};

RASTER_INLINE long FloorDiv(long a, long b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// The pixels i of [0, n) whose coordinate c0 + i * step lies in [lo, hi).
inline PixelRun CoordinateRun(long c0, long step, long lo, long hi, long n) {
  if (step == 0) return c0 >= lo && c0 < hi ? PixelRun{0, n} : PixelRun{0, 0};
  long first, last;
  if (step > 0) {
    first = -FloorDiv(c0 - lo, step);  // ceil((lo - c0) / step)
    last = -FloorDiv(c0 - hi, step);   // ceil((hi - c0) / step)
  } else {
    first = FloorDiv(c0 - hi, -step) + 1;  // c0 + i * step < hi
    last = FloorDiv(c0 - lo, -step) + 1;   // c0 + i * step >= lo
  }
  return {std::clamp(first, 0L, n), std::clamp(last, 0L, n)};
}

// The pixels of a span of n, starting at `p` and moving by `step`, that
// sample the texture without reaching past its edges: the nearest texel
// (rounded) inside, or all four bilinear texels inside.
template <bool kNearest>
PixelRun UnclampedRun(const RasterTexture& t, TexelPoint p, TexelPoint step, long n) {
  const long lo = kNearest ? -32768 : 0;
  const long hiU = kNearest ? (static_cast<long>(t.width()) << 16) - 32768 : static_cast<long>(t.width() - 1) << 16;
  const long hiV = kNearest ? (static_cast<long>(t.height()) << 16) - 32768 : static_cast<long>(t.height() - 1) << 16;
  const PixelRun u = CoordinateRun(p.u, step.u, lo, hiU, n), v = CoordinateRun(p.v, step.v, lo, hiV, n);
  const PixelRun both{std::max(u.first, v.first), std::min(u.last, v.last)};
  return both.first < both.last ? both : PixelRun{0, 0};
}

RASTER_INLINE std::int32_t Fixed(float v) {
  return static_cast<std::int32_t>(std::clamp(v, -32000.0f, 32000.0f) * kFixedOne);
}

}  // namespace

void AddBytesSaturatedSpan(std::uint32_t* d, const std::uint32_t* add, long n) {
  long i = 0;
#if defined(__SSE2__)
  for (; i + 4 <= n; i += 4) {
    const __m128i sum = _mm_adds_epu8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i)),
                                      _mm_loadu_si128(reinterpret_cast<const __m128i*>(add + i)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), sum);
  }
#endif
  for (; i < n; ++i) d[i] = AddBytesSaturated(d[i], add[i]);
}

namespace {

// n copies of `value` from d on, several at a time where the processor can.
void FillWords(std::uint32_t* d, std::uint32_t value, long n) {
  long i = 0;
#if defined(__SSE2__)
  const __m128i v = _mm_set1_epi32(static_cast<int>(value));
  for (; i + 4 <= n; i += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), v);
#endif
  for (; i < n; ++i) d[i] = value;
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
    ForMyRows({0, height_}, [&](int y) { FillWords(Row(y), value, width_); });
  }
  void DrawTriangle(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, const RasterTexture* texture,
                    DrawBlend blend) const;
  // Later triangles cover only columns [x0, x1) of rows [y0, y1).
  void SetClip(int x0, int x1, int y0, int y1) {
    x0_ = std::max(0, x0);
    x1_ = std::min(width_, x1);
    y0_ = std::max(0, y0);
    y1_ = std::min(height_, y1);
  }

 private:
  template <DrawBlend kBlend>
  void Dispatch(const Setup& s, const RasterTexture* texture) const;
  template <DrawBlend kBlend, Texels kTexels, bool kNearest>
  void ShadeTriangle(const Setup& s, const RasterTexture* texture) const;
  template <DrawBlend kBlend, Texels kTexels, bool kNearest, bool kFlatColour>
  static void ShadeSpan(const Setup& s, const RasterTexture* texture, std::uint32_t* out, int begin, int end, float xc,
                        float yc);
  template <DrawBlend kBlend, bool kNearest>
  void ShadeAlphaSpan(const Setup& s, const RasterTexture& texture, std::uint32_t* out, int begin, int end, float xc,
                      float yc) const;
  // Calls shade(row pixels, first x, end x, centre x of the first, centre y)
  // for every row's run of covered pixels.
  template <class Shade>
  void FillSpans(const Setup& s, Shade shade) const;
  std::uint32_t* Row(int y) const { return reinterpret_cast<std::uint32_t*>(pixels_ + static_cast<long>(y) * stride_); }

  // The rows whose centres lie between picture heights `top` and `bottom`.
  struct RowRange {
    int begin, end;
  };
  RowRange RowsOf(float top, float bottom) const {
    return {std::max(y0_, static_cast<int>(std::ceil(std::max(top - 0.5f, -1.0f)))),
            std::min(y1_, static_cast<int>(std::ceil(std::min(bottom - 0.5f, static_cast<float>(height_)))))};
  }
  // This band's first stripe at or after stripe `stripe`.
  int FirstStripeFrom(int stripe) const { return stripe + (band_ - stripe % bands_ + bands_) % bands_; }
  // Whether any row of `rows` is this band's.
  bool Owns(RowRange rows) const {
    return rows.begin < rows.end && FirstStripeFrom(rows.begin / kStripeRows) * kStripeRows < rows.end;
  }
  // Calls visit(row) for every row of `rows` that is this band's, top down,
  // stepping from stripe to stripe rather than testing every row.
  template <class Visit>
  void ForMyRows(RowRange rows, Visit visit) const {
    for (int stripe = FirstStripeFrom(rows.begin / kStripeRows); stripe * kStripeRows < rows.end; stripe += bands_) {
      const int last = std::min(stripe * kStripeRows + kStripeRows, rows.end);
      for (int row = std::max(stripe * kStripeRows, rows.begin); row < last; ++row) visit(row);
    }
  }

  // What an additive span of `colour` at `weight` adds for each texel alpha;
  // kept while the colour and weight stay the same.
  const std::uint32_t* Addends(std::uint32_t colour, std::uint32_t weight) const {
    if (colour != addendColour_ || weight != addendWeight_) {
      for (std::uint32_t a = 0; a < 256; ++a) addends_[a] = Add(0, colour, (weight * a + 128) >> 8);
      addendColour_ = colour;
      addendWeight_ = weight;
    }
    return addends_;
  }

  std::uint8_t* pixels_;
  int width_, height_, stride_;
  int band_, bands_;
  int x0_ = 0, x1_ = width_, y0_ = 0, y1_ = height_;
  mutable std::uint32_t addends_[256] = {};
  mutable std::uint32_t addendColour_ = 0, addendWeight_ = 0;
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
  // A triangle on no row of this band is not set up at all.
  const RowRange rows = RowsOf(top, bottom);
  if (!Owns(rows)) return;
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
        FillWords(out + begin, colour, end - begin);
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
  if constexpr (kTexels == Texels::Alpha) {
    if (s.rowFlat) {
      FillSpans(s, [this, &s, texture](std::uint32_t* out, int begin, int end, float xc, float yc) {
        ShadeAlphaSpan<kBlend, kNearest>(s, *texture, out, begin, end, xc, yc);
      });
      return;
    }
  }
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
  for (int x = begin; x < end; ++x) {
    std::uint32_t colour = colour0, a = a0;
    if constexpr (!kFlatColour) {
      colour = Pack(Channel(col[0]), Channel(col[1]), Channel(col[2]), 255);
      a = Channel(col[3]);
      for (int k = 0; k < 4; ++k) col[k] += step[k];
    }
    if constexpr (kTexels == Texels::Alpha) {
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

// One span of a single colour shaped by a white texture's alpha: the
// commonest case (particles, glows, glyphs). The weight comes straight from
// the texel; the pixels whose texels lie inside the texture skip the
// clamping, and an additive span reads its addend from a table by texel.
template <DrawBlend kBlend, bool kNearest>
void BandPainter::ShadeAlphaSpan(const Setup& s, const RasterTexture& texture, std::uint32_t* out, int begin, int end,
                                 float xc, float yc) const {
  const std::uint32_t a0 = Channel(Fixed(s.At(3, xc, yc)));
  if (a0 == 0) return;
  const std::uint32_t colour =
      Pack(Channel(Fixed(s.At(0, xc, yc))), Channel(Fixed(s.At(1, xc, yc))), Channel(Fixed(s.At(2, xc, yc))), 255);
  const std::uint32_t weight = Weight(a0);
  const TexelPoint t0{Fixed(s.At(4, xc, yc)), Fixed(s.At(5, xc, yc))};
  const TexelPoint step{Fixed(s.dx[4]), Fixed(s.dx[5])};
  const long n = end - begin;
  auto at = [&](long i) {
    return TexelPoint{static_cast<std::int32_t>(t0.u + i * step.u), static_cast<std::int32_t>(t0.v + i * step.v)};
  };
  auto clamped = [&](long from, long to) {
    TexelPoint t = at(from);
    for (long i = from; i < to; ++i, t.u += step.u, t.v += step.v) {
      const std::uint32_t k = (weight * SampleAlpha<kNearest>(texture, t) + 128) >> 8;
      if (k != 0) out[begin + i] = BlendWeighted<kBlend>(out[begin + i], colour, k);
    }
  };
  const PixelRun inside = UnclampedRun<kNearest>(texture, t0, step, n);
  clamped(0, inside.first);
  TexelPoint t = at(inside.first);
  std::uint32_t* px = out + begin;
  if constexpr (kBlend == DrawBlend::Additive) {
    // The addends gathered a chunk at a time, then added all at once.
    const std::uint32_t* addend = Addends(colour, weight);
    constexpr long kChunk = 64;
    std::uint32_t chunk[kChunk];
    for (long i = inside.first; i < inside.last; i += kChunk) {
      const long m = std::min(kChunk, inside.last - i);
      for (long j = 0; j < m; ++j, t.u += step.u, t.v += step.v) {
        chunk[j] = addend[SampleAlphaInside<kNearest>(texture, t)];
      }
      AddBytesSaturatedSpan(px + i, chunk, m);
    }
  } else {
    for (long i = inside.first; i < inside.last; ++i, t.u += step.u, t.v += step.v) {
      const std::uint32_t k = (weight * SampleAlphaInside<kNearest>(texture, t) + 128) >> 8;
      if (k != 0) px[i] = Over(px[i], colour, k);
    }
  }
  clamped(inside.last, n);
}

template <class Shade>
void BandPainter::FillSpans(const Setup& s, Shade shade) const {
  const Setup::Point &top = s.p[0], &mid = s.p[1], &bottom = s.p[2];
  // Every edge runs top to bottom, evaluated the same way by each triangle
  // that has it, so neighbours agree on the pixels between them.
  auto edgeX = [](const Setup::Point& from, const Setup::Point& to, float y) {
    return from.x + (y - from.y) * ((to.x - from.x) / (to.y - from.y));
  };
  ForMyRows(RowsOf(top.y, bottom.y), [&](int row) {
    const float yc = static_cast<float>(row) + 0.5f;
    const float xLong = edgeX(top, bottom, yc);
    const float xShort = yc < mid.y ? edgeX(top, mid, yc) : edgeX(mid, bottom, yc);
    const float xl = std::min(xLong, xShort), xr = std::max(xLong, xShort);
    const int begin = std::max(x0_, static_cast<int>(std::ceil(std::max(xl - 0.5f, -1.0f))));
    const int end = std::min(x1_, static_cast<int>(std::ceil(std::min(xr - 0.5f, static_cast<float>(width_)))));
    if (begin < end) shade(Row(row), begin, end, static_cast<float>(begin) + 0.5f, yc);
  });
}

// Threads that draw the bands of a frame together with the caller. One
// batch at a time: Run returns when every band of it is drawn; Start leaves
// a batch to the helpers alone, and the next Run, Start or Wait waits for it.
class BandWorkers {
 public:
  static BandWorkers& Instance() {
    static BandWorkers workers;
    return workers;
  }
  int bandCount() const { return helperCount() + 1; }
  int helperCount() const { return static_cast<int>(threads_.size()); }

  // Calls work(band) for every band 0 .. bandCount() - 1; the caller draws
  // band 0.
  void Run(const std::function<void(int)>& work) {
    if (threads_.empty()) {
      work(0);
      return;
    }
    Wait();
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

  // Calls (*work)(band) for the helpers' bands 1 .. helperCount() on them
  // and returns at once; `work` must stay alive until Wait returns.
  void Start(const std::function<void(int)>* work) {
    Wait();
    {
      std::lock_guard<std::mutex> lock(mutex_);
      work_ = work;
      pending_ = static_cast<int>(threads_.size());
      ++batch_;
    }
    wake_.notify_all();
  }
  // Returns once no batch is being drawn.
  void Wait() {
    std::unique_lock<std::mutex> lock(mutex_);
    done_.wait(lock, [this] { return pending_ == 0; });
    work_ = nullptr;
  }
  bool busy() {
    std::lock_guard<std::mutex> lock(mutex_);
    return pending_ > 0;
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
    // Two thirds of the processor's threads draw (the caller among them),
    // leaving the rest to the game's other threads and other programs.
    const int helpers = std::clamp(static_cast<int>(std::thread::hardware_concurrency()) * 2 / 3, 1, kMaxBands) - 1;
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

  static constexpr int kMaxBands = 16;
  std::vector<std::thread> threads_;
  std::mutex mutex_;
  std::condition_variable wake_, done_;
  const std::function<void(int)>* work_ = nullptr;
  int pending_ = 0;
  unsigned long long batch_ = 0;
  bool stopping_ = false;
};

}  // namespace

void SoftwareRaster::Batch::clear() {
  ops.clear();
  vertices.clear();
  indices.clear();
}

void SoftwareRaster::Bind(std::uint8_t* pixels, int width, int height, int stride) {
  Settle();
  recording_.clear();
  pixels_ = pixels;
  clip_ = {};
  width_ = pixels ? std::max(width, 0) : 0;
  height_ = pixels ? std::max(height, 0) : 0;
  stride_ = stride;
}

void SoftwareRaster::Clear(Color color) {
  if (!pixels_) return;
  recording_.ops.push_back({Op::Kind::Clear, PackRgba(color), 0, 0, nullptr, DrawBlend::Alpha});
}

void SoftwareRaster::SetClip(const Rect* screenClip) {
  if (screenClip == nullptr) {
    clip_ = {};
    return;
  }
  // A pixel is inside when its centre is (the same rule as triangles').
  const auto firstCentreFrom = [](float edge) {
    return static_cast<int>(std::ceil(std::clamp(edge, -1.0f, 1e8f) - 0.5f));
  };
  const float h = static_cast<float>(height_);
  clip_.x0 = firstCentreFrom(screenClip->xMin());
  clip_.x1 = firstCentreFrom(screenClip->xMax());
  clip_.y0 = firstCentreFrom(h - screenClip->yMax());
  clip_.y1 = firstCentreFrom(h - screenClip->yMin());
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
  const int base = static_cast<int>(recording_.vertices.size());
  recording_.vertices.insert(recording_.vertices.end(), vertices.begin(), vertices.end());
  const size_t first = recording_.indices.size();
  for (size_t i = 0; i < count; ++i) recording_.indices.push_back(base + indices[i]);
  recording_.ops.push_back({Op::Kind::Triangles, 0, first, count, texture, blend, clip_});
}

void SoftwareRaster::Flush() {
  Settle();
  if (recording_.ops.empty()) return;
  if (pixels_ && width_ > 0 && height_ > 0) {
    BandWorkers& workers = BandWorkers::Instance();
    // Small pictures are not worth splitting.
    const int bands = height_ >= 64 ? workers.bandCount() : 1;
    workers.Run([&](int band) {
      if (band < bands) DrawBand(recording_, band, bands);
    });
  }
  recording_.clear();
}

void SoftwareRaster::DrawAhead() {
  BandWorkers& workers = BandWorkers::Instance();
  if (recording_.ops.empty() || !pixels_ || width_ <= 0 || height_ < 64 || workers.helperCount() == 0) return;
  if (drawingAhead_ && workers.busy()) return;
  Settle();
  std::swap(ahead_, recording_);
  const int bands = workers.helperCount();
  aheadWork_ = [this, bands](int helper) { DrawBand(ahead_, helper - 1, bands); };
  workers.Start(&aheadWork_);
  drawingAhead_ = true;
}

void SoftwareRaster::Settle() {
  if (!drawingAhead_) return;
  BandWorkers::Instance().Wait();
  drawingAhead_ = false;
  ahead_.clear();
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

void SoftwareRaster::DrawBand(const Batch& batch, int band, int bands) const {
  BandPainter painter(pixels_, width_, height_, stride_, band, bands);
  const std::vector<DrawVertex>& v = batch.vertices;
  const std::vector<int>& at = batch.indices;
  for (const Op& op : batch.ops) {
    if (op.kind == Op::Kind::Clear) {
      painter.Clear(op.clearValue);
      continue;
    }
    painter.SetClip(op.clip.x0, op.clip.x1, op.clip.y0, op.clip.y1);
    for (size_t i = op.firstIndex; i < op.firstIndex + op.indexCount; i += 3) {
      painter.DrawTriangle(v[at[i]], v[at[i + 1]], v[at[i + 2]], op.texture, op.blend);
    }
  }
}

}  // namespace engine::render
