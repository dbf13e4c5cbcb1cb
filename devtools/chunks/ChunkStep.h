#pragma once

#include <cmath>

#include "engine/math/Vector2.h"

namespace ZK {

// One sample of a chunk recording: the bike's position in the chunk's local
// space and its rotation in degrees, kept modulo 360 with the sign of the
// input (-370 reads -10).
struct ChunkStep {
  float X = 0.0f;
  float Y = 0.0f;
  float Rotation = 0.0f;

  ChunkStep() = default;
  ChunkStep(float x, float y, float rotation) : X(x), Y(y), Rotation(std::fmod(rotation, 360.0f)) {}

  engine::Vector2 Position() const { return {X, Y}; }
};

}  // namespace ZK
