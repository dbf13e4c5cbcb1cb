#pragma once

#include <cstdint>

#include "engine/object/GameObject.h"

// Layer-mask tests. (The scene-graph conveniences of the same family live
// beside these as they are added.)
namespace ZK::UtilityExtensions {

// True when mask AND (1 << (layer mod 32)), read as a signed 32-bit value, is
// above zero. The shift count wraps into 0..31 the way the platform's shift
// does, for negative layers too; layer 31 lands on the sign bit and so never
// counts as included.
inline bool Includes(std::int32_t mask, std::int32_t layer) {
  std::uint32_t bit = 1u << (static_cast<std::uint32_t>(layer) & 31u);
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(mask) & bit) > 0;
}

inline bool IsInLayerMask(std::int32_t mask, std::int32_t layer) { return Includes(mask, layer); }

inline bool Includes(std::int32_t mask, const engine::GameObject& gameObject) {
  return Includes(mask, gameObject.layer());
}

inline bool IsInLayerMask(std::int32_t mask, const engine::GameObject& gameObject) {
  return Includes(mask, gameObject.layer());
}

}  // namespace ZK::UtilityExtensions
