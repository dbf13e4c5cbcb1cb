/*
 * Clones the template into its own scene on Awake(); an unset one spawns nothing.
 */
#include "gameplay/boot/SpawnOnCreate.h"

#include "engine/object/GameObject.h"

namespace flipride {

void SpawnOnCreate::Awake() {
  if (engine::GameObject* original = spawnTemplate.Get()) engine::Instantiate(*original, gameObject()->scene());
}

}  // namespace flipride
