#pragma once

#include <utility>
#include <vector>

#include "engine/feedback/FeedbackStep.h"
#include "engine/object/Ref.h"

namespace engine {
class GameObject;
class Material;
class Renderer;
}  // namespace engine

namespace flipride {

// Shows `flickerMaterial` in every slot of the target renderers for
// `duration` frames, then gives them their own materials back. A play while
// flashing keeps the flash and counts the frames again.
class MaterialFlickerFeedback : public engine::FeedbackStep {
 public:
  engine::Ref<engine::Material> flickerMaterial;
  bool getChildRenderersFromObject = false;
  std::vector<engine::Ref<engine::Renderer>> targetRenderers;
  engine::Ref<engine::GameObject> rendererContainer;
  int duration = 2;
  int framesPassed = 0;
  // Each renderer's materials from before the flash.
  std::vector<std::pair<engine::Ref<engine::Renderer>, std::vector<engine::Material*>>> startMaterials;

  template <class V>
  void Fields(V& v) {
    engine::FeedbackStep::Fields(v);
    v("flickerMaterial", flickerMaterial);
    v("getChildRenderersFromObject", getChildRenderersFromObject);
    v("targetRenderers", targetRenderers);
    v("rendererContainer", rendererContainer);
    v("duration", duration);
    v("framesPassed", framesPassed, engine::FieldFlags::NoConfig);
  }

  // The flash is showing (the step's own `active` is its on switch).
  bool IsFlashing() const { return flashing_; }
  void OnUpdate() override;
  std::string DefaultLabel() const override { return "Material Flicker"; }

 protected:
  void Initialization() override;
  void CustomPlay(engine::Vector3 position, float intensity) override;

 private:
  void Revert();

  bool flashing_ = false;
};

}  // namespace flipride
