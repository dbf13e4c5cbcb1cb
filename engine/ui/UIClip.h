#pragma once

#include "engine/math/Rect.h"
#include "engine/render/DrawCommand.h"

namespace engine::uiclip {

// Cuts a screen-space geometry command to `clip`, triangle by triangle,
// carrying colours and texture places along the cut edges, so a mask edge
// cuts pixels rather than dropping whole shapes. A command that lies inside
// is left as it is; false when nothing is left.
bool ClipGeometry(DrawCommand& command, const Rect& clip);

// The screen box around a command's vertices.
Rect Bounds(const DrawCommand& command);

}  // namespace engine::uiclip
