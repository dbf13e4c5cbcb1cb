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
  Extract(rgba, width, height, stride, settings.threshold);
  int used = 1;
  for (int i = 1; i < count && levels_[i - 1].width > 1 && levels_[i - 1].height > 1; ++i, ++used) {
    Downsample(levels_[i - 1], levels_[i]);
    Blur(levels_[i], scratch_);
  }
  for (int i = used - 1; i > 0; --i) AddUpsampled(levels_[i], levels_[i - 1]);
  Composite(rgba, width, height, stride, settings.intensity);
}

// Half size: each bright part of four pixels, above the threshold, soft-kneed.
void BloomPass::Extract(const std::uint8_t* rgba, int width, int height, int stride, float threshold) {
  Level& l = levels_[0];
  l.width = width / 2;
  l.height = height / 2;
  l.rgb.assign(static_cast<std::size_t>(l.width * l.height * 3), 0.0f);
  // Most of a picture is below the threshold: told apart on whole numbers
  // (four pixels' sums of 0..1020) before any division.
  const int dark = static_cast<int>(threshold * 4.0f * 255.0f);
  render::ForEachRowBlock(l.height, [&](int begin, int end) {
    for (int y = begin; y < end; ++y) {
      const std::uint8_t* top = rgba + static_cast<std::ptrdiff_t>(2 * y) * stride;
      const std::uint8_t* bottom = top + stride;
      for (int x = 0; x < l.width; ++x) {
        const std::uint8_t* a = top + 8 * x;
        const std::uint8_t* b = bottom + 8 * x;
        int sum[3];
        for (int k = 0; k < 3; ++k) sum[k] = a[k] + a[4 + k] + b[k] + b[4 + k];
        if (std::max({sum[0], sum[1], sum[2]}) <= dark) continue;
        float c[3];
        for (int k = 0; k < 3; ++k) c[k] = static_cast<float>(sum[k]) * (1.0f / (4.0f * 255.0f));
        const float bright = std::max({c[0], c[1], c[2]});
        const float keep = bright > threshold ? (bright - threshold) / std::max(bright, 1e-4f) : 0.0f;
        float* out = &l.rgb[static_cast<std::size_t>((y * l.width + x) * 3)];
        for (int k = 0; k < 3; ++k) out[k] = c[k] * keep;
      }
    }
  });
}

void BloomPass::Downsample(const Level& from, Level& to) {
  to.width = std::max(from.width / 2, 1);
  to.height = std::max(from.height / 2, 1);
  to.rgb.assign(static_cast<std::size_t>(to.width * to.height * 3), 0.0f);
  for (int y = 0; y < to.height; ++y) {
    for (int x = 0; x < to.width; ++x) {
      for (int k = 0; k < 3; ++k) {
        float sum = 0.0f;
        for (int dy = 0; dy < 2; ++dy) {
          for (int dx = 0; dx < 2; ++dx) {
            const int sx = std::min(2 * x + dx, from.width - 1);
            const int sy = std::min(2 * y + dy, from.height - 1);
            sum += from.rgb[static_cast<std::size_t>((sy * from.width + sx) * 3 + k)];
          }
        }
        to.rgb[static_cast<std::size_t>((y * to.width + x) * 3 + k)] = sum * 0.25f;
      }
    }
  }
}

// A 5-tap blur along rows, then along columns; samples past an edge repeat
// the edge.
void BloomPass::Blur(Level& l, std::vector<float>& scratch) {
  static constexpr float kWeights[5] = {0.0625f, 0.25f, 0.375f, 0.25f, 0.0625f};
  scratch.resize(l.rgb.size());
  // One line of `count` pixels, `step` floats apart, from `in` to `out`.
  auto line = [](const float* in, float* out, int count, int step) {
    for (int i = 0; i < count; ++i) {
      const bool inside = i >= 2 && i + 2 < count;
      for (int k = 0; k < 3; ++k) {
        float sum = 0.0f;
        if (inside) {
          const float* c = in + static_cast<std::ptrdiff_t>(i) * step + k;
          sum = kWeights[0] * (c[-2 * step] + c[2 * step]) + kWeights[1] * (c[-step] + c[step]) + kWeights[2] * c[0];
        } else {
          for (int t = -2; t <= 2; ++t) {
            const int at = std::clamp(i + t, 0, count - 1);
            sum += kWeights[t + 2] * in[static_cast<std::ptrdiff_t>(at) * step + k];
          }
        }
        out[static_cast<std::ptrdiff_t>(i) * step + k] = sum;
      }
    }
  };
  const int rowFloats = l.width * 3;
  for (int y = 0; y < l.height; ++y)
    line(&l.rgb[static_cast<std::size_t>(y * rowFloats)], &scratch[static_cast<std::size_t>(y * rowFloats)], l.width,
         3);
  for (int x = 0; x < l.width; ++x)
    line(&scratch[static_cast<std::size_t>(x * 3)], &l.rgb[static_cast<std::size_t>(x * 3)], l.height, rowFloats);
}

void BloomPass::AddUpsampled(const Level& from, Level& to) {
  for (int y = 0; y < to.height; ++y) {
    for (int x = 0; x < to.width; ++x) {
      const int sx = std::min(x / 2, from.width - 1);
      const int sy = std::min(y / 2, from.height - 1);
      for (int k = 0; k < 3; ++k) {
        to.rgb[static_cast<std::size_t>((y * to.width + x) * 3 + k)] +=
            from.rgb[static_cast<std::size_t>((sy * from.width + sx) * 3 + k)];
      }
    }
  }
}

// Each row of the half-size glow packed as bytes (once per pair of picture
// rows), then added to the two by two pixels it covers, saturating.
void BloomPass::Composite(std::uint8_t* rgba, int width, int height, int stride, float intensity) const {
  const Level& l = levels_[0];
  const float scale = intensity * 255.0f;
  render::ForEachRowBlock(height, [&](int begin, int end) {
    std::vector<std::uint32_t> glow(static_cast<std::size_t>(l.width));
    int packedRow = -1;
    for (int y = begin; y < end; ++y) {
      const int ly = std::min(y / 2, l.height - 1);
      if (ly != packedRow) {
        const float* g = &l.rgb[static_cast<std::size_t>(ly) * l.width * 3];
        for (int x = 0; x < l.width; ++x, g += 3) {
          std::uint32_t packed = 0;
          for (int k = 0; k < 3; ++k) {
            packed |= static_cast<std::uint32_t>(std::clamp(g[k] * scale + 0.5f, 0.0f, 255.0f)) << (8 * k);
          }
          glow[static_cast<std::size_t>(x)] = packed;
        }
        packedRow = ly;
      }
      auto* row = reinterpret_cast<std::uint32_t*>(rgba + static_cast<std::ptrdiff_t>(y) * stride);
      for (int x = 0; x < width; ++x) {
        const std::uint32_t g = glow[static_cast<std::size_t>(std::min(x / 2, l.width - 1))];
        if (g != 0) row[x] = render::AddBytesSaturated(row[x], g);
      }
    }
  });
}

}  // namespace engine
