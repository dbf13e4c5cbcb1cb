/*
 * Records best times by level name and starts level runs. Times live in the loaded save state,
 * while levels come from the collection in the settings; either may be absent, and each method
 * handles that itself.
 */
#include "gameplay/levels/LevelService.h"

#include "core/time/TimeFormatSettings.h"
#include "gameplay/boot/SceneSwitcher.h"
#include "gameplay/levels/LevelCollection.h"
#include "gameplay/modes/LevelMode.h"

namespace flipride {

// The loaded data is ignored on purpose: an upgrade yields a fresh, empty table.
std::unique_ptr<LevelSaveData> LevelService::HandleUpgrade(const ZK::SaveSystem::SaveDataWrapper& /*loaded*/) {
  return std::make_unique<LevelSaveData>();
}

std::int32_t LevelService::GetBestTime(const ZK::LevelID& id) const {
  // Stays -1 if there is no state or no entry, and GetBestTimeUIString passes that value on to the
  // formatter.
  std::int32_t milliseconds = -1;
  if (state) state->bestTimes.TryGetValue(id.UniqueName(), milliseconds);
  return milliseconds;
}

std::string LevelService::GetBestTimeUIString(const ZK::LevelID& id) const {
  return ZK::TimeFormatSettings::MillisecondsToTimeUIString(GetBestTime(id));
}

void LevelService::HandleBestTime(const ZK::LevelID& id, std::int32_t timeInMilliseconds) {
  if (!state) {
    ZK::DevLog::LogError(this, CATEGORY, "No level data to record the time of {0}", id.UniqueName());
    return;
  }
  const std::string key = id.UniqueName();
  const std::int32_t* stored = state->bestTimes.Find(key);
  // A lower time is better. With 61500 stored, 61500 or 62000 returns here without marking the
  // save dirty, while 61499 replaces it.
  if (stored != nullptr && *stored <= timeInMilliseconds) return;
  state->bestTimes.Set(key, timeInMilliseconds);
  state->SetDirty();
}

LevelCollection* LevelService::Collection() const {
  const LevelModeSettings* levels = Settings();
  return levels ? levels->Collection() : nullptr;
}

LevelAsset* LevelService::FindLevel(const std::string& uniqueName) const {
  const LevelCollection* collection = Collection();
  return collection ? collection->Find(ZK::LevelID(uniqueName)) : nullptr;
}

bool LevelService::PlayLevel(const ZK::LevelID& id, std::optional<LevelDifficulty> difficulty,
                             SceneSwitcher& switcher) const {
  // Looked up by name, so the id only has to match a level in the collection.
  LevelAsset* level = FindLevel(id.UniqueName());
  if (level == nullptr) {
    ZK::DevLog::LogError(this, CATEGORY, "No level {0} to play", id.UniqueName());
    return false;
  }
  // The level's own default applies only when the caller gives no difficulty.
  LevelMode::Play(switcher, *level, difficulty.value_or(level->DefaultDifficulty()));
  return true;
}

}  // namespace flipride
