#include "gameplay/modes/GemSpawningExtensions.h"

namespace flipride {

bool GemSpawningOverride::AllowsGems(std::int32_t chunkCount) const {
  // The remainder keeps the count's sign, so a negative size acts as its
  // magnitude; a size of 0 has no cycle and compares the count itself.
  const std::int32_t position = spawnY == 0 ? chunkCount : chunkCount % spawnY;
  return position < spawnX;
}

const GemSpawningOverride* GemSpawningExtensions::GetGemBracket(const std::vector<GemSpawningOverride>& brackets,
                                                                std::int32_t gems) {
  if (brackets.empty()) return nullptr;
  for (const GemSpawningOverride& bracket : brackets) {
    if (bracket.gemThreshold > gems) return &bracket;
  }
  return &brackets.back();
}

}  // namespace flipride
