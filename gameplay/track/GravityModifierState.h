/*
 * Defines the states of a gravity field and looks up each one's pull and arrow angle with the enum
 * value as an index, so both tables must keep the enum's order and gain an entry with each new
 * state.
 */
#pragma once

#include <array>
#include <cstdint>

#include "engine/asset/Fields.h"
#include "engine/math/Vector2.h"

namespace flipride {

enum class GravityModifierState : std::int32_t { Off = 0, Left = 1, Up = 2, Right = 3 };
ENGINE_ENUM_NAMES(GravityModifierState, Off, Left, Up, Right)

// Unit direction of each state's pull.
inline constexpr std::array<engine::Vector2, 4> DIRECTION_MAP{engine::Vector2{0.0f, 0.0f}, engine::Vector2{-1.0f, 0.0f},
                                                              engine::Vector2{0.0f, 1.0f}, engine::Vector2{1.0f, 0.0f}};
// Angle of the arrow texture for each state, degrees.
inline constexpr std::array<float, 4> ROTATION_MAP{0.0f, 270.0f, 180.0f, 90.0f};
// Length of the pull in a state other than Off: Left becomes (-13, 0).
inline constexpr float GRAVITY_MAGNITUDE = 13.0f;

constexpr engine::Vector2 DirectionOf(GravityModifierState s) { return DIRECTION_MAP[static_cast<std::size_t>(s)]; }
constexpr float RotationOf(GravityModifierState s) { return ROTATION_MAP[static_cast<std::size_t>(s)]; }

}  // namespace flipride
