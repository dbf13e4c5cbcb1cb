#pragma once

#include <string>

#include "engine/render/SoftwareRaster.h"

namespace engine::render {

// The soft shapes a draw command may name as its texture without a file:
// "glow" (a gaussian fading to nothing at the rim), "disc" (a filled circle
// with a soft rim) and "ring". White, shaped by alpha, so the vertex colour
// tints them. False (and `out` untouched) for any other name.
bool MakeBuiltInTexture(const std::string& name, RasterTexture& out);

}  // namespace engine::render
