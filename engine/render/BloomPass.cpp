#include "engine/render/BloomPass.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/platform/Profiler.h"
#include "engine/render/SoftwareRaster.h"

namespace engine {

int BloomSettings::EffectiveIterations() const {
  const int skip = std::max(skipIterations.value, 0);
  return std::max(iterations - skip, 1);
}

void BloomPass::Apply(std::uint8_t* rgba, int width, int height, int stride, const BloomSettings& settings) {
  if (!settings.active || !rgba || width < 2 || height < 2) return;
  ProfilerMarkerScope timing(MARKER);
  const int count = settings.EffectiveIterations();
  if (static_cast<int>(levels_.size()) < count) levels_.resize(static_cast<std::size_t>(count));
  Level& first = levels_[0];
  first.width = width / 2;
  first.height = height / 2;
  first.rgb.resize(static_cast<std::size_t>(first.width * first.height * 3));
  const bool halved = count > 1 && first.width > 1 && first.height > 1;
  ExtractAndHalve(rgba, stride, settings.threshold, halved);
  int used = 1;
  if (halved) {
    Blur(levels_[1], scratch_);
    used = 2;
  }
  for (int i = 2; i < count && levels_[i - 1].width > 1 && levels_[i - 1].height > 1; ++i, ++used) {
    Downsample(levels_[i - 1], levels_[i]);
    Blur(levels_[i], scratch_);
  }
  // The second level is added to the first while compositing, row by row.
  for (int i = used - 1; i > 1; --i) AddUpsampled(levels_[i], levels_[i - 1]);
  Composite(rgba, width, height, stride, settings.intensity, used > 1 ? &levels_[1] : nullptr);
}

// Sizes `to` for half of `from` (at least one pixel each way).
void BloomPass::HalfSize(const Level& from, Level& to) {
  to.width = std::max(from.width / 2, 1);
  to.height = std::max(from.height / 2, 1);
  to.rgb.resize(static_cast<std::size_t>(to.width * to.height * 3));
}

// The first level's rows [begin, end): each the bright part of two by two
// picture pixels, above the threshold, soft-kneed.
void BloomPass::ExtractRows(const std::uint8_t* rgba, int stride, float threshold, int begin, int end) {
  Level& l = levels_[0];
  // Most of a picture is below the threshold: told apart on whole numbers
  // (four pixels' sums of 0..1020) before any division.
  const int dark = static_cast<int>(threshold * 4.0f * 255.0f);
  for (int y = begin; y < end; ++y) {
    const std::uint8_t* top = rgba + static_cast<std::ptrdiff_t>(2 * y) * stride;
    const std::uint8_t* bottom = top + stride;
    float* out = &l.rgb[static_cast<std::size_t>(y * l.width * 3)];
    for (int x = 0; x < l.width; ++x, out += 3) {
      const std::uint8_t* a = top + 8 * x;
      const std::uint8_t* b = bottom + 8 * x;
      int sum[3];
      for (int k = 0; k < 3; ++k) sum[k] = a[k] + a[4 + k] + b[k] + b[4 + k];
      if (std::max({sum[0], sum[1], sum[2]}) <= dark) {
        out[0] = out[1] = out[2] = 0.0f;
        continue;
      }
      float c[3];
      for (int k = 0; k < 3; ++k) c[k] = static_cast<float>(sum[k]) * (1.0f / (4.0f * 255.0f));
      const float bright = std::max({c[0], c[1], c[2]});
      const float keep = bright > threshold ? (bright - threshold) / std::max(bright, 1e-4f) : 0.0f;
      for (int k = 0; k < 3; ++k) out[k] = c[k] * keep;
    }
  }
}

// The first level from the picture and, when `halved`, the second from the
// first, on the rasteriser's threads: each block of second-level rows
// extracts the first-level rows under it, then halves them.
void BloomPass::ExtractAndHalve(const std::uint8_t* rgba, int stride, float threshold, bool halved) {
  const Level& l = levels_[0];
  if (!halved) {
    render::ForEachRowBlock(l.height, [&](int begin, int end) { ExtractRows(rgba, stride, threshold, begin, end); });
    return;
  }
  Level& next = levels_[1];
  HalfSize(l, next);
  render::ForEachRowBlock(next.height, [&](int begin, int end) {
    ExtractRows(rgba, stride, threshold, 2 * begin, end == next.height ? l.height : 2 * end);
    DownsampleRows(l, next, begin, end);
  });
}

void BloomPass::Downsample(const Level& from, Level& to) {
  HalfSize(from, to);
  DownsampleRows(from, to, 0, to.height);
}

// Rows [begin, end) of `to`, each pixel the mean of the two by two under it.
void BloomPass::DownsampleRows(const Level& from, Level& to, int begin, int end) {
  for (int y = begin; y < end; ++y) {
    const float* rows[2] = {&from.rgb[static_cast<std::size_t>(std::min(2 * y, from.height - 1) * from.width * 3)],
                            &from.rgb[static_cast<std::size_t>(std::min(2 * y + 1, from.height - 1) * from.width * 3)]};
    float* out = &to.rgb[static_cast<std::size_t>(y * to.width * 3)];
    for (int x = 0; x < to.width; ++x) {
      const int left = std::min(2 * x, from.width - 1) * 3, right = std::min(2 * x + 1, from.width - 1) * 3;
      for (int k = 0; k < 3; ++k) {
        // Summed in this order, from zero, as ever: the same glow to the bit.
        float sum = 0.0f;
        sum += rows[0][left + k];
        sum += rows[0][right + k];
        sum += rows[1][left + k];
        sum += rows[1][right + k];
        out[x * 3 + k] = sum * 0.25f;
      }
    }
  }
}

namespace {

constexpr float kBlurWeights[5] = {0.0625f, 0.25f, 0.375f, 0.25f, 0.0625f};

// One value of the blur near an edge, where samples past it repeat the edge:
// `in` gives the i-th value of the line.
template <class At>
float EdgeBlur(int i, int count, At in) {
  float sum = 0.0f;
  for (int t = -2; t <= 2; ++t) sum += kBlurWeights[t + 2] * in(std::clamp(i + t, 0, count - 1));
  return sum;
}

// out[j] for the values j of [begin, end) away from the level's edges: the
// blur of in[j] with its neighbours `step` floats apart on either side.
void BlurInside(const float* in, int step, float* out, int begin, int end) {
  for (int j = begin; j < end; ++j) {
    out[j] = kBlurWeights[0] * (in[j - 2 * step] + in[j + 2 * step]) + kBlurWeights[1] * (in[j - step] + in[j + step]) +
             kBlurWeights[2] * in[j];
  }
}

}  // namespace

// A 5-tap blur along rows, then along columns; samples past an edge repeat
// the edge. The inside of each line is done as whole rows of floats.
void BloomPass::Blur(Level& l, std::vector<float>& scratch) {
  scratch.resize(l.rgb.size());
  const int rowFloats = l.width * 3;
  auto edgesOfRow = [&](const float* in, float* out, int i) {
    for (int k = 0; k < 3; ++k) out[i * 3 + k] = EdgeBlur(i, l.width, [&](int at) { return in[at * 3 + k]; });
  };
  for (int y = 0; y < l.height; ++y) {
    const float* in = &l.rgb[static_cast<std::size_t>(y * rowFloats)];
    float* out = &scratch[static_cast<std::size_t>(y * rowFloats)];
    if (l.width > 4) BlurInside(in, 3, out, 6, rowFloats - 6);
    for (int i = 0; i < std::min(2, l.width); ++i) edgesOfRow(in, out, i);
    for (int i = std::max(l.width - 2, 2); i < l.width; ++i) edgesOfRow(in, out, i);
  }
  auto row = [&](int y) { return &scratch[static_cast<std::size_t>(y * rowFloats)]; };
  for (int y = 0; y < l.height; ++y) {
    if (y >= 2 && y + 2 < l.height) {
      BlurInside(scratch.data(), rowFloats, l.rgb.data(), y * rowFloats, (y + 1) * rowFloats);
      continue;
    }
    float* out = &l.rgb[static_cast<std::size_t>(y * rowFloats)];
    for (int j = 0; j < rowFloats; ++j) out[j] = EdgeBlur(y, l.height, [&](int at) { return row(at)[j]; });
  }
}

void BloomPass::AddUpsampled(const Level& from, Level& to) {
  for (int y = 0; y < to.height; ++y) {
    const float* in = &from.rgb[static_cast<std::size_t>(std::min(y / 2, from.height - 1) * from.width * 3)];
    float* out = &to.rgb[static_cast<std::size_t>(y * to.width * 3)];
    for (int x = 0; x < to.width; ++x) {
      const int sx = std::min(x / 2, from.width - 1);
      for (int k = 0; k < 3; ++k) out[x * 3 + k] += in[sx * 3 + k];
    }
  }
}

// Each row of the first level's glow (plus the second level's, when given)
// packed as bytes once per pair of picture rows, then added to the two by
// two pixels it covers, saturating; rows without glow are left alone.
void BloomPass::Composite(std::uint8_t* rgba, int width, int height, int stride, float intensity,
                          const Level* second) const {
  const Level& l = levels_[0];
  const float scale = intensity * 255.0f;
  render::ForEachRowBlock(height, [&](int begin, int end) {
    std::vector<std::uint32_t> glow(static_cast<std::size_t>(l.width));
    int packedRow = -1;
    bool lit = false;
    for (int y = begin; y < end; ++y) {
      const int ly = std::min(y / 2, l.height - 1);
      if (ly != packedRow) {
        lit = PackGlowRow(ly, scale, second, glow.data());
        packedRow = ly;
      }
      if (!lit) continue;
      auto* row = reinterpret_cast<std::uint32_t*>(rgba + static_cast<std::ptrdiff_t>(y) * stride);
      const int paired = std::min(width / 2, l.width);
      for (int x = 0; x < paired; ++x) {
        const std::uint32_t g = glow[static_cast<std::size_t>(x)];
        row[2 * x] = render::AddBytesSaturated(row[2 * x], g);
        row[2 * x + 1] = render::AddBytesSaturated(row[2 * x + 1], g);
      }
      for (int x = 2 * paired; x < width; ++x) {
        row[x] = render::AddBytesSaturated(row[x], glow[static_cast<std::size_t>(std::min(x / 2, l.width - 1))]);
      }
    }
  });
}

// Row `ly` of the glow as bytes; false when it is all zero.
bool BloomPass::PackGlowRow(int ly, float scale, const Level* second, std::uint32_t* glow) const {
  const Level& l = levels_[0];
  const float* g = &l.rgb[static_cast<std::size_t>(ly) * l.width * 3];
  const float* s =
      second ? &second->rgb[static_cast<std::size_t>(std::min(ly / 2, second->height - 1)) * second->width * 3]
             : nullptr;
  std::uint32_t any = 0;
  for (int x = 0; x < l.width; ++x, g += 3) {
    const float* add = s ? s + std::min(x / 2, second->width - 1) * 3 : nullptr;
    std::uint32_t packed = 0;
    for (int k = 0; k < 3; ++k) {
      const float v = add ? g[k] + add[k] : g[k];
      packed |= static_cast<std::uint32_t>(std::clamp(v * scale + 0.5f, 0.0f, 255.0f)) << (8 * k);
    }
    glow[x] = packed;
    any |= packed;
  }
  return any != 0;
}

}  // namespace engine
