#include "engine/render/BloomPass.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Profiler.h"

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
  for (int y = 0; y < l.height; ++y) {
    for (int x = 0; x < l.width; ++x) {
      float c[3] = {0.0f, 0.0f, 0.0f};
      for (int dy = 0; dy < 2; ++dy) {
        const std::uint8_t* p = rgba + (2 * y + dy) * stride + 2 * x * 4;
        for (int k = 0; k < 3; ++k) c[k] += (p[k] + p[4 + k]) * (1.0f / (4.0f * 255.0f));
      }
      const float bright = std::max({c[0], c[1], c[2]});
      const float keep = bright > threshold ? (bright - threshold) / std::max(bright, 1e-4f) : 0.0f;
      float* out = &l.rgb[static_cast<std::size_t>((y * l.width + x) * 3)];
      for (int k = 0; k < 3; ++k) out[k] = c[k] * keep;
    }
  }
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

// A 5-tap blur along rows, then along columns.
void BloomPass::Blur(Level& l, std::vector<float>& scratch) {
  static constexpr float kWeights[5] = {0.0625f, 0.25f, 0.375f, 0.25f, 0.0625f};
  scratch.resize(l.rgb.size());
  auto pass = [&l](const std::vector<float>& in, std::vector<float>& out, int dx, int dy) {
    for (int y = 0; y < l.height; ++y) {
      for (int x = 0; x < l.width; ++x) {
        for (int k = 0; k < 3; ++k) {
          float sum = 0.0f;
          for (int t = -2; t <= 2; ++t) {
            const int sx = std::clamp(x + t * dx, 0, l.width - 1);
            const int sy = std::clamp(y + t * dy, 0, l.height - 1);
            sum += kWeights[t + 2] * in[static_cast<std::size_t>((sy * l.width + sx) * 3 + k)];
          }
          out[static_cast<std::size_t>((y * l.width + x) * 3 + k)] = sum;
        }
      }
    }
  };
  pass(l.rgb, scratch, 1, 0);
  pass(scratch, l.rgb, 0, 1);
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

void BloomPass::Composite(std::uint8_t* rgba, int width, int height, int stride, float intensity) const {
  const Level& l = levels_[0];
  for (int y = 0; y < height; ++y) {
    std::uint8_t* row = rgba + y * stride;
    const int ly = std::min(y / 2, l.height - 1);
    for (int x = 0; x < width; ++x) {
      const int lx = std::min(x / 2, l.width - 1);
      const float* glow = &l.rgb[static_cast<std::size_t>((ly * l.width + lx) * 3)];
      for (int k = 0; k < 3; ++k) {
        const float v = row[x * 4 + k] + glow[k] * intensity * 255.0f;
        row[x * 4 + k] = static_cast<std::uint8_t>(std::min(v, 255.0f));
      }
    }
  }
}

}  // namespace engine
