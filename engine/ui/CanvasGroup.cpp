#include "engine/ui/CanvasGroup.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

namespace engine {

namespace {

// Visits the enabled groups on the object and above it, nearest first, until
// the visitor says stop or a group ignores its parents.
template <class F>
void ForEachGroup(const Component& component, F&& visit) {
  for (const Transform* t = component.transform(); t; t = t->parent()) {
    for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
      if (!g->enabled()) continue;
      if (!visit(*g)) return;
      if (g->ignoreParentGroups) return;
    }
  }
}

}  // namespace

float CanvasGroup::EffectiveAlpha(const Component& component) {
  float alpha = 1.0f;
  ForEachGroup(component, [&](const CanvasGroup& g) {
    alpha *= g.alpha;
    return true;
  });
  return alpha;
}

bool CanvasGroup::AllowsInteraction(const Component& component) {
  bool allowed = true;
  ForEachGroup(component, [&](const CanvasGroup& g) {
    allowed = g.interactable;
    return allowed;
  });
  return allowed;
}

bool CanvasGroup::AllowsRaycasts(const Component& component) {
  bool allowed = true;
  ForEachGroup(component, [&](const CanvasGroup& g) {
    allowed = g.blocksRaycasts;
    return allowed;
  });
  return allowed;
}

}  // namespace engine
