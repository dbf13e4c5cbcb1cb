#pragma once

#include "engine/asset/Fields.h"
#include "engine/math/Gradient.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "presentation/ports/PresentationPorts.h"

namespace engine {
class Graphic;
}

namespace flipride {

// Tints a text along a gradient over `duration` seconds of scaled time, from
// each new gradient on (a floating text takes the run mode's gradient at
// every spawn): the text's own colour times the gradient's. Before the
// first gradient it leaves the text alone.
class GradientTextEffect : public engine::Component, public IGradientTextEffect {
 public:
  template <class V>
  void Fields(V& v) {
    v("target", target);
    v("duration", duration, engine::FieldFlags::Positive);
  }

  engine::Ref<engine::Graphic> target;
  float duration = 1.0f;

  void Awake() override;
  void SetGradient(const engine::Gradient& gradient) override;
  void Update() override;
  void RemapReferences(const engine::CloneContext& context) override;

 private:
  void Apply();

  engine::Color baseColor_;
  engine::Gradient gradient_;
  float time_ = 0.0f;
  bool hasGradient_ = false;
};

}  // namespace flipride
