#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine::uimath {

// A vector's component along a layout axis (0 x, 1 y).
inline float Get(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
inline float Get(Vector3 v, int axis) { return axis == 0 ? v.x : (axis == 1 ? v.y : v.z); }
inline void Set(Vector2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }
inline void Set(Vector3& v, int axis, float value) { (axis == 0 ? v.x : (axis == 1 ? v.y : v.z)) = value; }

inline Vector2 XY(Vector3 v) { return {v.x, v.y}; }

}  // namespace engine::uimath
