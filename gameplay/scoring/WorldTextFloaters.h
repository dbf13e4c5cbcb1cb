#pragma once

#include <string>

#include "core/values/MinMaxFloat.h"
#include "engine/asset/Fields.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "gameplay/run/ports/PresentationPorts.h"

namespace engine {
class TextRenderer;
}

namespace flipride {

// Where a floating text is placed: `spawnOffset` from the given point plus
// a random point within `randomOffset` of it, turned by a random angle of
// `randomAngleDegrees` (the other way when a `chanceToFlipAngle` roll
// succeeds).
class FloaterSpawnPoint : public engine::Component {
 public:
  engine::Vector3 spawnOffset{0.0f, 1.5f, 0.0f};
  ZK::MinMaxFloat randomOffset{0.0f, 0.3f};
  ZK::MinMaxFloat randomAngleDegrees{-8.0f, 8.0f};
  float chanceToFlipAngle = 0.5f;

  template <class V>
  void Fields(V& v) {
    v("spawnOffset", spawnOffset);
    v("randomOffset", randomOffset);
    v("randomAngleDegrees", randomAngleDegrees);
    v("chanceToFlipAngle", chanceToFlipAngle);
  }
};

// A floating text in the world: it pops up to its scale, drifts upwards and
// fades over `lifetime` seconds, or shrinks away over `panicZeroScaleTime`
// when cut short, and then removes itself. Its text is the object's
// TextRenderer.
class WorldTextFloater : public engine::Component, public IFloatingText {
 public:
  float lifetime = 1.4f;
  float panicZeroScaleTime = 0.1f;
  float rise = 1.2f;
  float popTime = 0.15f;

  void Show(engine::Vector3 position, float scale, float angle, const std::string& text);
  void CutShort() override;
  void SetWorldAnchor(engine::Vector3 position) override;
  void Update() override;
  void Step(float deltaTime);
  bool IsCutShort() const { return cutAt_ >= 0.0f; }

  template <class V>
  void Fields(V& v) {
    v("lifetime", lifetime, engine::FieldFlags::Positive);
    v("panicZeroScaleTime", panicZeroScaleTime, engine::FieldFlags::Positive);
    v("rise", rise);
    v("popTime", popTime, engine::FieldFlags::NonNegative);
  }

 private:
  engine::Vector3 anchor_;
  float scale_ = 1.0f;
  float age_ = 0.0f;
  float cutAt_ = -1.0f;
  float baseAlpha_ = 1.0f;
};

// The floating texts of gameplay while the presentation toolkit offers
// none: each spawn is a copy of the template's object placed in the world
// at the spawner's point, living on its own until it fades.
class WorldTextFloaters : public IFloatingTexts {
 public:
  IFloatingText* Spawn(const engine::GameObject* floaterTemplate, const engine::GameObject* spawner,
                       engine::Vector3 worldPos, float scale, const std::string& text) override;
  engine::Vector3 SpawnOffset(const engine::GameObject* spawner) const override;
};

}  // namespace flipride
