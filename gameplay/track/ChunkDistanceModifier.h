#pragma once

#include <vector>

#include "core/values/MinMaxFloat.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace flipride {

// Objects a chunk switches off and on when it is created within a world x
// range, min included and max excluded.
struct DistanceModify {
  ZK::MinMaxFloat withinDistance;
  std::vector<engine::Ref<engine::GameObject>> disableObjects;
  std::vector<engine::Ref<engine::GameObject>> enableObjects;

  template <class V>
  void Fields(V& v) {
    v("withinDistance", withinDistance);
    v("disableObjects", disableObjects);
    v("enableObjects", enableObjects);
  }

  bool Contains(float x) const { return withinDistance.min <= x && x < withinDistance.max; }
};

// Changes a chunk by how far along the run it is created. It acts while the
// chunk is being instantiated, before the manager moves it onto its start
// marker, so the x it reads is where the template is instantiated.
class ChunkDistanceModifier : public engine::Component {
 public:
  std::vector<DistanceModify> modifiers;

  template <class V>
  void Fields(V& v) {
    v("modifiers", modifiers);
  }

  void Awake() override;
  void RemapReferences(const engine::CloneContext& context) override;
};

}  // namespace flipride
