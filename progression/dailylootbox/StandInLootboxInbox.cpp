/*
 * Appends each accepted box to an in-memory list and logs it; an id that HasLootbox rejects
 * changes nothing.
 */
#include "progression/dailylootbox/StandInLootboxInbox.h"

#include "core/log/DevLog.h"

namespace flipride {

void StandInLootboxInbox::AddToQueue(const std::string& lootboxID, const std::string& placement) {
  if (!HasLootbox(lootboxID)) return;
  queued_.emplace_back(lootboxID, placement);
  ZK::DevLog::Log(CATEGORY, "Lootbox queued: {0} from {1}", lootboxID, placement);
}

}  // namespace flipride
