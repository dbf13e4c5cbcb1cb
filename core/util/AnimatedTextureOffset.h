#pragma once

#include <memory>
#include <string>

#include "core/events/ValueEvents.h"
#include "engine/asset/Fields.h"
#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/Material.h"

namespace ZK {

// Scrolls one texture of a private copy of a material: the offset moves by
// `speed` per second and wraps at 10 (keeping its sign). The copy is made
// when the component starts and handed out through `setMaterial`.
class AnimatedTextureOffset : public engine::Component {
 public:
  static constexpr float kWrap = 10.0f;

  engine::Vector2 speed{1.0f, 1.0f};
  engine::Ref<engine::Material> sourceMaterial;
  std::string textureName = "_MainTex";
  MaterialEvent setMaterial;

  void Start() override { Setup(); }
  void Update() override;
  void Setup();
  engine::Material* SharedMaterial() const { return material_.get(); }
  engine::Vector2 value() const { return value_; }
  // Moves the offset by one frame of `deltaTime` seconds.
  void Advance(float deltaTime);

  template <class V>
  void Fields(V& v) {
    v("speed", speed);
    v("sourceMaterial", sourceMaterial);
    v("textureName", textureName);
  }

 private:
  std::shared_ptr<engine::Material> material_;
  engine::Vector2 value_{0.0f, 0.0f};
};

}  // namespace ZK
