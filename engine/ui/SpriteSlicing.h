#pragma once

#include <functional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class Sprite;

namespace uislicing {

using OutlineVisitor = std::function<void(const std::vector<Vector2>&, Color)>;

// The sprite's shapes at its natural size with the border kept and the
// middle stretched over `area`; borders wider than the area shrink evenly
// to fit. A sprite without a natural size is stretched whole.
void ForEachSlicedOutline(const Sprite& sprite, const Rect& area, const OutlineVisitor& visit);

// The sprite repeated over `area` a whole number of times each way, at
// about its natural size (each tile stretched a little to fill exactly, at
// most kMostTilesPerAxis a side).
constexpr int kMostTilesPerAxis = 64;
void ForEachTiledOutline(const Sprite& sprite, const Rect& area, const OutlineVisitor& visit);

}  // namespace uislicing
}  // namespace engine
