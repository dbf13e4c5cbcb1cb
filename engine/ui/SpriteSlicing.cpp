/*
 * Maps a sprite's outlines onto an area, either with fixed borders and a stretched middle or as a
 * grid of repeated tiles. Both ways take the outlines from the sprite and pass them on to the
 * caller's visitor. Both need a natural size above zero on each axis.
 */
#include "engine/ui/SpriteSlicing.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Sprite.h"

namespace engine::uislicing {

namespace {

// One axis of the slicing: `from` in 0..natural onto start..start+length,
// the ends `lo` and `hi` scaled by `k`, the middle stretched.
float MapAxis(float from, float natural, float lo, float hi, float k, float start, float length) {
  // With natural 100, ends of 20, k 1, start 0 and length 300, 10 maps to 10, 90 to 290, and 50 to
  // 20 + 30 / 60 * 260 = 150.
  if (from <= lo) return start + from * k;
  if (from >= natural - hi) return start + length - (natural - from) * k;
  const float middle = natural - lo - hi;
  const float stretched = length - (lo + hi) * k;
  return start + lo * k + (middle > 0.0f ? (from - lo) / middle * stretched : 0.0f);
}

bool HasNaturalSize(const Sprite& s) { return s.nativeSize.x > 0.0f && s.nativeSize.y > 0.0f; }

}  // namespace

void ForEachSlicedOutline(const Sprite& sprite, const Rect& area, const OutlineVisitor& visit) {
  if (!HasNaturalSize(sprite)) {
    sprite.ForEachOutline(area, visit);
    return;
  }
  const Vector2 n = sprite.nativeSize;
  const SpriteBorder b = sprite.border;
  const float across = b.left + b.right, up = b.bottom + b.top;
  // One factor serves both axes, so corners keep their proportions: borders of 40 across in a
  // width of 20 hold it to 0.5 for the height too.
  float k = 1.0f;
  if (across > 0.0f) k = std::min(k, std::abs(area.width) / across);
  if (up > 0.0f) k = std::min(k, std::abs(area.height) / up);
  // Outlines are made at the natural size first, so corner radii follow the natural short side and
  // not the area's.
  sprite.ForEachOutline(Rect(0.0f, 0.0f, n.x, n.y), [&](const std::vector<Vector2>& outline, Color c) {
    std::vector<Vector2> mapped;
    mapped.reserve(outline.size());
    for (const Vector2 p : outline) {
      mapped.push_back({MapAxis(p.x, n.x, b.left, b.right, k, area.x, area.width),
                        MapAxis(p.y, n.y, b.bottom, b.top, k, area.y, area.height)});
    }
    visit(mapped, c);
  });
}

void ForEachTiledOutline(const Sprite& sprite, const Rect& area, const OutlineVisitor& visit) {
  if (!HasNaturalSize(sprite)) {
    sprite.ForEachOutline(area, visit);
    return;
  }
  auto tiles = [](float length, float natural) {
    // A length of 240 over a natural 100 rounds to 2 tiles of 120; a length of 0 still gives one
    // tile.
    const float count = std::round(std::abs(length) / natural);
    return static_cast<int>(std::clamp(count, 1.0f, static_cast<float>(kMostTilesPerAxis)));
  };
  const int nx = tiles(area.width, sprite.nativeSize.x), ny = tiles(area.height, sprite.nativeSize.y);
  const float w = area.width / static_cast<float>(nx), h = area.height / static_cast<float>(ny);
  for (int y = 0; y < ny; ++y) {
    for (int x = 0; x < nx; ++x) sprite.ForEachOutline(Rect(area.x + x * w, area.y + y * h, w, h), visit);
  }
}

}  // namespace engine::uislicing
