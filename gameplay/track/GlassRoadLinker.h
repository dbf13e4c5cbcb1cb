#pragma once

#include <vector>

#include "core/events/EventAction.h"
#include "engine/asset/Fields.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace flipride {

class RoadPiece;

// Glass pieces that shatter together: when one of them shatters by its own
// hit, every other one shatters with it (without an event or a sound of its
// own, so the group makes one of each).
class GlassRoadLinker : public engine::Component {
 public:
  std::vector<engine::Ref<RoadPiece>> linkedGlassRoads;

  template <class V>
  void Fields(V& v) {
    v("linkedGlassRoads", linkedGlassRoads);
  }

  void Awake() override;
  void OnDestroy() override;
  void RemapReferences(const engine::CloneContext& context) override;

 private:
  void OnLinkedGlassBreak(RoadPiece* broken);
};

}  // namespace flipride
