/*
 * Scans the lights in the order `FindObjectsOfType` returns them, skipping inactive ones.
 */
#include "engine/render/Light.h"

#include "engine/object/GameObject.h"

namespace engine {

Light* Light::FindFirst() {
  for (Light* light : FindObjectsOfType<Light>()) {
    if (light->isActiveAndEnabled()) return light;
  }
  return nullptr;
}

}  // namespace engine
