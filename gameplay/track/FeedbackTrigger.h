#pragma once

#include <vector>

#include "engine/object/Ref.h"
#include "gameplay/track/Interactable.h"

namespace flipride {

class DynamicChunkElement;

// Hands its firing on to the chunk elements it names (a piece that falls or
// moves when the bike passes a point).
class FeedbackTrigger : public Interactable {
 public:
  std::vector<engine::Ref<DynamicChunkElement>> targets;

  template <class V>
  void Fields(V& v) {
    Interactable::Fields(v);
    v("targets", targets);
  }

  void RemapReferences(const engine::CloneContext& context) override;

 protected:
  void HandleInteraction(engine::Collider2D& other) override;
};

}  // namespace flipride
