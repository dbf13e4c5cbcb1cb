/*
 * Swaps the renderers' material lists on a play and counts updates until they are put back.
 * startMaterials holds the saved lists only while flashing_ is set, and Revert empties it together
 * with the flag.
 */
#include "gameplay/track/feedback/MaterialFlickerFeedback.h"

#include "engine/object/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace flipride {

void MaterialFlickerFeedback::Initialization() {
  if (!getChildRenderersFromObject) return;
  targetRenderers.clear();
  if (engine::GameObject* container = rendererContainer.Get()) {
    for (engine::Renderer* r : container->GetComponentsInChildren<engine::Renderer>(true))
      targetRenderers.emplace_back(r);
  }
}

void MaterialFlickerFeedback::CustomPlay(engine::Vector3 /*position*/, float /*intensity*/) {
  framesPassed = 0;
  // Saving again now would record the flicker material as the renderers' own and lose the real
  // ones.
  if (flashing_) return;
  for (const engine::Ref<engine::Renderer>& ref : targetRenderers) {
    engine::Renderer* r = ref.Get();
    if (r == nullptr) continue;
    std::vector<engine::Material*> own = r->sharedMaterials();
    const std::size_t slots = own.size();
    startMaterials.emplace_back(ref, std::move(own));
    r->SetSharedMaterials(std::vector<engine::Material*>(slots, flickerMaterial.Get()));
  }
  flashing_ = true;
}

void MaterialFlickerFeedback::OnUpdate() {
  if (!flashing_) return;
  // With a duration of 2, the counter reads 1 and 2 on the first two updates, and the third
  // reverts.
  if (++framesPassed > duration) Revert();
}

void MaterialFlickerFeedback::Revert() {
  for (auto& [ref, materials] : startMaterials) {
    if (engine::Renderer* r = ref.Get()) r->SetSharedMaterials(materials);
  }
  startMaterials.clear();
  flashing_ = false;
}

}  // namespace flipride
