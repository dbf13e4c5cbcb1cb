#pragma once

#include <memory>
#include <string>

#include "engine/asset/Fields.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/Material.h"
#include "engine/routine/Routine.h"

namespace engine {
class Renderer;
}

namespace ZK {

// Animates one colour property of a private copy of a renderer's material
// from `startColor` to `toColor` along `animationCurve` (curve time runs at
// `speed` per second); without `noStop` it ends at the curve's last key.
class ColorAnimation : public engine::Component {
 public:
  engine::Ref<engine::Renderer> renderer;
  int materialIndex = 0;
  engine::Ref<engine::Material> material;
  bool autoInstantiate = true;
  engine::Color startColor = engine::Color::white();
  engine::Color toColor = engine::Color::white();
  engine::AnimationCurve animationCurve{engine::Keyframe(0.0f, 0.0f, 0.0f, 0.0f),
                                        engine::Keyframe(1.0f, 1.0f, 0.0f, 0.0f)};
  float speed = 1.0f;
  bool noStop = false;
  std::string colorName = "_Color";

  void Start() override;
  void RemapReferences(const engine::CloneContext& context) override;

  // Makes the copy of the renderer's material in slot `materialIndex` (the
  // first slot whose material's name starts with `material`'s, when set)
  // and puts it in that slot; without a renderer nothing is copied.
  void InstantiateMaterial();
  // Keeps a copy of `mat` as the animated material and returns it.
  engine::Material* InstantiateMaterial(engine::Material* mat);
  void StartAnim();
  void StartAnim(engine::Color from, engine::Color to);
  // Stops the animation and sets the colour.
  void Stop(engine::Color set);

  engine::Material* runtimeCopy() const { return runtimeCopy_; }
  int animatedMaterialIndex() const { return materialIndex; }

  template <class V>
  void Fields(V& v) {
    v("renderer", renderer);
    v("materialIndex", materialIndex);
    v("material", material);
    v("autoInstantiate", autoInstantiate);
    v("startColor", startColor);
    v("toColor", toColor);
    v("animationCurve", animationCurve);
    v("speed", speed);
    v("noStop", noStop);
    v("colorName", colorName);
  }

 private:
  engine::Routine Animate();
  void SetColor(engine::Color c);

  engine::Material* runtimeCopy_ = nullptr;
  std::shared_ptr<engine::Material> ownCopy_;
};

}  // namespace ZK
