/*
 * Names the kinds of road piece and the two ways of setting one off.
 */
#pragma once

#include <cstdint>

#include "engine/asset/Fields.h"

namespace flipride {

enum class RoadPieceType : std::int32_t {
  Static = 0,
  Gravity = 1,
  MoveAndRotate = 2,
  Magnetic = 3,
  // Counts as non-static, yet RoadPiece::UsesAnimation leaves it out.
  MoveAndRotateFake = 4,
  Pivot = 5,
  Glass = 6,
};
ENGINE_ENUM_NAMES(RoadPieceType, Static, Gravity, MoveAndRotate, Magnetic, MoveAndRotateFake, Pivot, Glass)

enum class RoadPieceActivationType : std::int32_t {
  OnCollision = 0,
  OnTrigger = 1,
};
ENGINE_ENUM_NAMES(RoadPieceActivationType, OnCollision, OnTrigger)

}  // namespace flipride
