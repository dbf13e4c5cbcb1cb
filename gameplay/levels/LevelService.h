#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/collections/UniqueID.h"
#include "core/lifecycle/BaseMarmoService.h"
#include "gameplay/levels/LevelDifficulty.h"
#include "gameplay/levels/LevelModeSettings.h"
#include "gameplay/levels/LevelSaveData.h"

namespace flipride {

class LevelAsset;
class LevelCollection;
class SceneSwitcher;

// Keeps the best time of every timed level (save key "TimedLevel", version
// 2) and starts level runs. Stored data of an older version is not
// converted: the service starts from an empty table, so older best times are
// dropped.
class LevelService : public ZK::BaseMarmoService<LevelSaveData, LevelModeSettings, LevelService> {
 public:
  static constexpr const char* SERVICE_KEY = "TimedLevel";
  static constexpr std::int32_t SAVE_VERSION = 2;
  static constexpr const char* CATEGORY = "LevelService";

  template <class V>
  void Fields(V& v) {
    BaseMarmoService::Fields(v);
  }

  std::string ServiceKey() const override { return SERVICE_KEY; }
  std::int32_t ServiceSaveVersion() const override { return SAVE_VERSION; }
  std::unique_ptr<LevelSaveData> HandleUpgrade(const ZK::SaveSystem::SaveDataWrapper& loaded) override;

  // Milliseconds; -1 when the level has none (or no state is loaded).
  std::int32_t GetBestTime(const ZK::LevelID& id) const;
  // GetBestTime in the lap-time form of the time formats ("-:--.---" for none).
  std::string GetBestTimeUIString(const ZK::LevelID& id) const;
  // The time of a won run: kept when the level has none yet or when it beats
  // (is below) the stored one; a change marks the save dirty.
  void HandleBestTime(const ZK::LevelID& id, std::int32_t timeInMilliseconds);

  LevelCollection* Collection() const;
  // The level of the collection with that unique name; null when none.
  LevelAsset* FindLevel(const std::string& uniqueName) const;
  // The level list's start of a run: a timed level at `difficulty` (the
  // level's default when absent) through the scene switcher. False when the
  // level is unknown.
  bool PlayLevel(const ZK::LevelID& id, std::optional<LevelDifficulty> difficulty, SceneSwitcher& switcher) const;
};

}  // namespace flipride
