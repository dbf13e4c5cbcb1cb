#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace flipride {

// Creates one instance of its template at the root of the scene when it is
// created.
class SpawnOnCreate : public engine::Component {
 public:
  engine::Ref<engine::GameObject> spawnTemplate;

  template <class V>
  void Fields(V& v) {
    v("template", spawnTemplate);
  }

  void Awake() override;
};

}  // namespace flipride
