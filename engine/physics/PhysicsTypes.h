#pragma once

#include <cstdint>
#include <limits>

#include "engine/asset/Fields.h"

namespace engine {

// How a body takes part in the simulation.
enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };

// Force: a continuous push over the physics step (velocity change = force x
// step / mass). Impulse: an instant change of momentum (change = impulse / mass).
enum class ForceMode2D { Force = 0, Impulse = 1 };

// Discrete bodies may tunnel through thin shapes at speed; continuous ones are
// swept against every other body too.
enum class CollisionDetectionMode2D { Discrete = 0, Continuous = 1 };

// Axes a dynamic body is held on. Flags combine with |.
enum class RigidbodyConstraints2D : std::uint32_t {
  None = 0,
  FreezePositionX = 1,
  FreezePositionY = 2,
  FreezePosition = 3,
  FreezeRotation = 4,
  FreezeAll = 7,
};

constexpr RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
  return static_cast<RigidbodyConstraints2D>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr RigidbodyConstraints2D operator&(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
  return static_cast<RigidbodyConstraints2D>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}
constexpr RigidbodyConstraints2D operator~(RigidbodyConstraints2D a) {
  return static_cast<RigidbodyConstraints2D>(~static_cast<std::uint32_t>(a) & 7u);
}
// True when every flag of `flags` is set in `c`.
constexpr bool HasConstraint(RigidbodyConstraints2D c, RigidbodyConstraints2D flags) {
  return (c & flags) == flags && flags != RigidbodyConstraints2D::None;
}

ENGINE_ENUM_NAMES(RigidbodyType2D, Dynamic, Kinematic, Static)
ENGINE_ENUM_NAMES(ForceMode2D, Force, Impulse)
ENGINE_ENUM_NAMES(CollisionDetectionMode2D, Discrete, Continuous)
ENGINE_FLAGS_ENUM_NAMES(RigidbodyConstraints2D, None, FreezePositionX, FreezePositionY, FreezePosition, FreezeRotation,
                        FreezeAll)

// Spring of a wheel joint along its suspension axis. A frequency of 0 or less
// makes the axle rigid.
struct JointSuspension2D {
  float dampingRatio = 0.7f;
  float frequency = 2.0f;  // Hz
  float angle = 90.0f;     // degrees, in the frame of the body carrying the joint

  template <class V>
  void Fields(V& v) {
    v("dampingRatio", dampingRatio, FieldFlags::NonNegative);
    v("frequency", frequency);
    v("angle", angle);
  }
};

// Motor of a wheel joint: drives the wheel's spin relative to the body.
struct JointMotor2D {
  float motorSpeed = 0.0f;          // degrees per second, counter-clockwise positive
  float maxMotorTorque = 10000.0f;  // newton-metres

  template <class V>
  void Fields(V& v) {
    v("motorSpeed", motorSpeed);
    v("maxMotorTorque", maxMotorTorque, FieldFlags::NonNegative);
  }
};

// Travel of a wheel along its suspension axis, from the rest position.
struct JointTranslationLimits2D {
  float min = 0.0f;
  float max = 0.0f;

  template <class V>
  void Fields(V& v) {
    v("min", min);
    v("max", max);
  }
};

namespace physics2d {
// Layer masks are plain 32-bit masks, bit n for layer n.
constexpr int kLayerCount = 32;
constexpr int kAllLayers = -1;
// Rays longer than this are cut to it, so an "infinite" distance stays usable.
constexpr float kMaxRayDistance = 1.0e6f;
constexpr float kInfinity = std::numeric_limits<float>::infinity();

constexpr bool MaskIncludes(int layerMask, int layer) {
  return layer >= 0 && layer < kLayerCount &&
         ((static_cast<std::uint32_t>(layerMask) >> static_cast<std::uint32_t>(layer)) & 1u) != 0;
}
}  // namespace physics2d

}  // namespace engine
