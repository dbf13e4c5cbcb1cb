/*
 * Converts vectors, body types and angle factors between engine and Box2D values, and tests floats
 * and vectors for NaN and infinity.
 */
#pragma once

// Conversions between the engine's units and Box2D's; only for the physics
// sources.

#include <box2d/box2d.h>

#include <cmath>

#include "engine/math/Vector2.h"

namespace engine::physics2d {

constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
constexpr float kRadToDeg = 180.0f / 3.14159265358979323846f;

inline b2Vec2 ToB2(Vector2 v) { return b2Vec2(v.x, v.y); }
inline Vector2 FromB2(const b2Vec2& v) { return Vector2{v.x, v.y}; }
inline bool Finite(float v) { return std::isfinite(v); }
inline bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Box2D numbers static 0 and dynamic 2, so a plain cast would turn 2 into a dynamic body.
inline b2BodyType ToB2(int type) {
  switch (type) {
    case 1:
      return b2_kinematicBody;
    case 2:
      return b2_staticBody;
    default:
      return b2_dynamicBody;
  }
}

}  // namespace engine::physics2d
