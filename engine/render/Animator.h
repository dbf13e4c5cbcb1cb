#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/asset/Fields.h"
#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {

class Transform;

// One pose that a float parameter blends a transform into: at parameter 0
// the `from` placement, at 1 the `to` placement (local position, angle and
// uniform scale), clamped to that range.
struct AnimatorPoseBinding {
  std::string parameter = "Pose";
  Ref<Transform> target;
  Vector2 fromPosition{0.0f, 0.0f};
  Vector2 toPosition{0.0f, 0.0f};
  float fromAngle = 0.0f;
  float toAngle = 0.0f;
  float fromScale = 1.0f;
  float toScale = 1.0f;

  template <class V>
  void Fields(V& v) {
    v("parameter", parameter);
    v("target", target);
    v("fromPosition", fromPosition);
    v("toPosition", toPosition);
    v("fromAngle", fromAngle);
    v("toAngle", toAngle);
    v("fromScale", fromScale);
    v("toScale", toScale);
  }
};

// The animation state machine of this engine, as small as the game needs:
// float, integer, bool and trigger parameters addressed by the hash of their
// name, and pose bindings that place transforms by float parameters after
// every frame's updates (a rider leaning with speed, tucking in the air).
class Animator : public Component {
 public:
  std::vector<AnimatorPoseBinding> bindings;

  // The hash of a parameter name (stable across runs; never 0 for a
  // non-empty name).
  static std::int32_t StringToHash(std::string_view name);

  void SetFloat(std::int32_t id, float value) { floats_[id] = value; }
  float GetFloat(std::int32_t id) const;
  void SetInteger(std::int32_t id, std::int32_t value) { ints_[id] = value; }
  std::int32_t GetInteger(std::int32_t id) const;
  void SetBool(std::int32_t id, bool value) { bools_[id] = value; }
  bool GetBool(std::int32_t id) const;
  // A trigger stays set until a transition takes it or it is reset.
  void SetTrigger(std::int32_t id) { triggers_[id] = true; }
  void ResetTrigger(std::int32_t id) { triggers_[id] = false; }
  bool GetTrigger(std::int32_t id) const;

  void LateUpdate() override;
  void RemapReferences(const CloneContext& context) override;

  template <class V>
  void Fields(V& v) {
    v("bindings", bindings);
  }

 private:
  std::unordered_map<std::int32_t, float> floats_;
  std::unordered_map<std::int32_t, std::int32_t> ints_;
  std::unordered_map<std::int32_t, bool> bools_;
  std::unordered_map<std::int32_t, bool> triggers_;
};

}  // namespace engine
