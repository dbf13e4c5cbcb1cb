#pragma once

#include <vector>

#include "core/values/MinMaxFloat.h"
#include "engine/asset/Fields.h"
#include "engine/math/AnimationCurve.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class GameObject;
class Renderer;
}  // namespace engine

namespace flipride {

class RunState;

// One piece of a wrecked bike: it shrinks along `animationScale` over its
// life and is removed when the life is over, or at once below
// `despawnBelow`.
class PlayerExplosionPart : public engine::Component {
 public:
  // Below this scale a part counts as vanished and is removed.
  static constexpr float kVanishedScale = 0.05f;

  engine::AnimationCurve animationScale = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
  engine::Ref<engine::Renderer> mesh;
  // -1 until set up.
  float disappearTime = -1.0f;
  float currentTime = 0.0f;
  float despawnBelow = -10.0f;

  void Setup(float disappearLength, float despawnHeight);
  void Update() override;
  void RemapReferences(const engine::CloneContext& context) override;
  // One frame of `deltaTime` seconds.
  void Step(float deltaTime);

  template <class V>
  void Fields(V& v) {
    v("animationScale", animationScale);
    v("mesh", mesh);
    v("despawnBelow", despawnBelow);
  }
};

// The death explosion: the bike's pieces flung apart, coloured by the
// equipped colour card. At most three stay alive; the fourth pushes the
// oldest out.
class PlayerExplosion : public engine::Component {
 public:
  static constexpr size_t kMaxAlive = 3;

  float despawnBelow = -10.0f;
  ZK::MinMaxFloat disappearLength{8.0f, 10.0f};
  std::vector<engine::Ref<PlayerExplosionPart>> parts;
  engine::Ref<RunState> runState;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void RemapReferences(const engine::CloneContext& context) override;

  // The explosions still alive, oldest first.
  static const std::vector<engine::Ref<engine::GameObject>>& deathInstances();
  static void ForgetDeathInstances();

  template <class V>
  void Fields(V& v) {
    v("despawnBelow", despawnBelow);
    v("disappearLength", disappearLength);
    v("parts", parts);
    v("runState", runState);
  }

 private:
  void SetVisuals();
  void Register();
};

// Flings the rigid bodies below its object apart when it is created: each
// gets an impulse of `force` (a random strength) in a random direction
// biased upwards by `upwardBias`, plus the bike's velocity when it had one,
// and a random spin up to `torque`.
class ExplosionScatter : public engine::Component {
 public:
  ZK::MinMaxFloat force{3.0f, 7.0f};
  float upwardBias = 0.6f;
  float torque = 2.0f;
  // Share of the dead bike's velocity the pieces keep.
  float inheritVelocity = 0.6f;

  void Start() override;

  template <class V>
  void Fields(V& v) {
    v("force", force);
    v("upwardBias", upwardBias);
    v("torque", torque);
    v("inheritVelocity", inheritVelocity);
  }
};

}  // namespace flipride
