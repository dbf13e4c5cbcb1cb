/*
 * Answers parameter reads by hashed name and, in LateUpdate, hashes each binding's parameter name
 * to fetch its float and overwrite the target's local placement.
 */
#include "engine/render/Animator.h"

#include <algorithm>

#include "engine/asset/TypeRegistry.h"
#include "engine/object/Transform.h"

namespace engine {

namespace {

// Uses find rather than operator[], so reading an id that was never set adds no entry.
template <class Map>
auto Lookup(const Map& map, std::int32_t id, typename Map::mapped_type fallback) {
  const auto it = map.find(id);
  return it == map.end() ? fallback : it->second;
}

}  // namespace

std::int32_t Animator::StringToHash(std::string_view name) {
  if (name.empty()) return 0;
  // FNV-1a, folded to a signed value; 0 is kept for "not computed".
  std::uint32_t h = 2166136261u;
  // Bytes are taken unsigned, so values above 127 do not sign-extend into the upper bits.
  for (unsigned char c : name) {
    h ^= c;
    h *= 16777619u;
  }
  return h == 0 ? 1 : static_cast<std::int32_t>(h);
}

float Animator::GetFloat(std::int32_t id) const { return Lookup(floats_, id, 0.0f); }
std::int32_t Animator::GetInteger(std::int32_t id) const { return Lookup(ints_, id, 0); }
bool Animator::GetBool(std::int32_t id) const { return Lookup(bools_, id, false); }
bool Animator::GetTrigger(std::int32_t id) const { return Lookup(triggers_, id, false); }

// A parameter never set reads as 0, which holds its target at the from placement; where bindings
// share a target, the last wins.
void Animator::LateUpdate() {
  for (const AnimatorPoseBinding& b : bindings) {
    Transform* t = b.target.Get();
    if (!t) continue;
    const float k = std::clamp(GetFloat(StringToHash(b.parameter)), 0.0f, 1.0f);
    const Vector2 p = Vector2::LerpUnclamped(b.fromPosition, b.toPosition, k);
    t->SetLocalPosition(Vector3(p.x, p.y, t->localPosition().z));
    // Blends linearly without wrapping: 350 to 10 at k 0.5 gives 180.
    t->SetLocalAngle(b.fromAngle + (b.toAngle - b.fromAngle) * k);
    const float s = b.fromScale + (b.toScale - b.fromScale) * k;
    t->SetLocalScale(Vector3(s, s, 1.0f));
  }
}

void Animator::RemapReferences(const CloneContext& context) { TypeRegistry::Remap(*this, context); }

}  // namespace engine
