#include "gameplay/track/FeedbackTrigger.h"

#include "engine/asset/TypeRegistry.h"
#include "gameplay/track/DynamicChunkElement.h"

namespace flipride {

void FeedbackTrigger::HandleInteraction(engine::Collider2D& /*other*/) {
  // A copy: a target's reaction may change the list.
  const std::vector<engine::Ref<DynamicChunkElement>> copy = targets;
  for (const engine::Ref<DynamicChunkElement>& target : copy) {
    if (target) target->HandleFeedbackTrigger(*this);
  }
}

void FeedbackTrigger::RemapReferences(const engine::CloneContext& context) {
  engine::TypeRegistry::Remap(*this, context);
}

}  // namespace flipride
