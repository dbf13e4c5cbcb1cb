/*
 * Keeps the saved inbox of boxes to open: new entries go to the end, and entries whose name proves
 * unusable move to broken instead of being deleted. Both removal methods share SetAside and differ
 * in their guard and log message.
 */
#include "economy/lootboxes/LootboxState.h"

#include <algorithm>

#include "core/log/DevLog.h"
#include "economy/lootboxes/LootboxService.h"

namespace ZK::LootBoxing {

void LootboxState::Initialize(SaveSystem::ISaveDataHandler* handler) {
  MarmoSaveData::Initialize(handler);
  const LootboxService* service = LootboxService::Instance();
  if (openingResult && service && service->Settings()) openingResult->ValidateLootboxResult(*service->Settings());
}

const LootboxRewardMetaData& LootboxState::AddToQueue(const Lootbox& box, const std::string& placement) {
  // The returned reference points into the vector, so it holds only until inbox next changes.
  inbox.emplace_back(box, placement);
  SetDirty();
  return inbox.back();
}

// The name must not refer to a string inside inbox, because erase shifts the entries while the
// loop still compares against it.
std::int32_t LootboxState::SetAside(const std::string& name) {
  std::int32_t count = 0;
  for (auto it = inbox.begin(); it != inbox.end();) {
    if (it->lootboxName != name) {
      ++it;
      continue;
    }
    if (!broken) broken.emplace();
    broken->push_back(*it);
    // erase returns the entry after the removed one, so this branch must not advance the iterator
    // itself.
    it = inbox.erase(it);
    ++count;
  }
  if (count > 0) SetDirty();
  return count;
}

void LootboxState::RemoveInvalidNameFromQueue(const std::string& name) {
  if (name.empty()) return;
  if (const std::int32_t count = SetAside(name)) {
    DevLog::LogError(LootboxService::LOG_CATEGORY, "Invalid box name: {1}x {0} ", name, count);
  }
}

void LootboxState::RemoveCorruptedBoxFromQueue(const Lootbox* box) {
  if (!box || !box->UniqueID().IsValid()) return;
  const std::string name = box->UniqueID().UniqueName();
  if (const std::int32_t count = SetAside(name)) {
    DevLog::LogError(LootboxService::LOG_CATEGORY, "Corrupted box configuration: {1}x {0} ", name, count);
  }
}

}  // namespace ZK::LootBoxing
