/*
 * Runs the configured collections one at a time in list order, so a collection's Initialize can
 * rely on those listed before it having finished theirs.
 */
#include "core/collections/CollectionsResource.h"

#include "core/log/DevLog.h"

namespace ZK {

namespace {
constexpr const char* kCollectionsCategory = "Core";
}

void CollectionsResource::Initialize() {
  if (collections.empty()) {
    DevLog::Log(this, kCollectionsCategory, "Core Collections has nothing to Initialize.");
    return;
  }
  DevLog::Log(this, kCollectionsCategory, "Core Collections Initializing");
  for (std::size_t i = 0; i < collections.size(); ++i) {
    BaseAssetCollection* collection = collections[i].Get();
    if (!collection) {
      // With no object to name, the slot number is what locates the gap.
      DevLog::LogError(this, kCollectionsCategory, "Core Collections slot {0} holds no collection; skipped", i);
      continue;
    }
    collection->Initialize();
  }
}

}  // namespace ZK
