/*
 * Bakes the named soft shapes into 64 by 64 white textures whose alpha alone carries the shape.
 * One function maps a name and a distance to alpha, and a first call at the centre doubles as the
 * check that the name exists.
 */
#include "engine/render/BuiltInTextures.h"

#include <algorithm>
#include <cmath>

namespace engine::render {

namespace {

constexpr int kBuiltInSize = 64;

// Alpha of a built-in soft shape at distance r (0 centre, 1 edge) from its
// middle; false for a name that is not built in.
bool BuiltInAlpha(const std::string& name, float r, float& alpha) {
  if (name == "glow") {
    alpha = r >= 1.0f ? 0.0f : std::exp(-r * r * 4.0f) * (1.0f - r * r);
  } else if (name == "disc") {
    // The rim ramps over 1.5 pixels: at r = 0.97, 0.03 * 32 leaves 0.96 pixels to the edge, so
    // alpha is 0.64.
    alpha = std::clamp((1.0f - r) * kBuiltInSize * 0.5f / 1.5f, 0.0f, 1.0f);
  } else if (name == "ring") {
    const float d = std::abs(r - 0.8f) / 0.2f;
    alpha = d >= 1.0f ? 0.0f : (1.0f - d * d);
  } else {
    return false;
  }
  return true;
}

}  // namespace

bool MakeBuiltInTexture(const std::string& name, RasterTexture& out) {
  float probe = 0.0f;
  if (!BuiltInAlpha(name, 0.0f, probe)) return false;
  std::vector<std::uint32_t> pixels(static_cast<size_t>(kBuiltInSize) * kBuiltInSize);
  const float half = kBuiltInSize * 0.5f;
  for (int y = 0; y < kBuiltInSize; ++y) {
    for (int x = 0; x < kBuiltInSize; ++x) {
      // Samples pixel centres, so x = 0 gives -31.5 / 32 = -0.984. Corners lie beyond r = 1, where
      // each shape's alpha is 0.
      const float dx = (static_cast<float>(x) + 0.5f - half) / half, dy = (static_cast<float>(y) + 0.5f - half) / half;
      float a = 0.0f;
      BuiltInAlpha(name, std::sqrt(dx * dx + dy * dy), a);
      pixels[static_cast<size_t>(y) * kBuiltInSize + x] = PackRgba(Color(1.0f, 1.0f, 1.0f, a));
    }
  }
  out.Reset(kBuiltInSize, kBuiltInSize, Color(1.0f, 1.0f, 1.0f, 0.0f));
  out.Write(0, 0, kBuiltInSize, kBuiltInSize, reinterpret_cast<const std::uint8_t*>(pixels.data()), kBuiltInSize * 4);
  return true;
}

}  // namespace engine::render
