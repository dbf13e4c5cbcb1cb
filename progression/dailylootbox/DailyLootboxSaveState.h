#pragma once

#include <cstdint>
#include <string>

#include "core/save/AssetSaveHandler.h"
#include "core/save/MarmoSaveData.h"
#include "core/time/DateTime.h"
#include "engine/asset/Fields.h"

namespace flipride {

// One level of the daily box: the experience it adds to the threshold, and
// the box it names.
struct LootboxXpDefinition {
  std::uint32_t xpNeeded = 0;
  std::string lootbox;

  template <class V>
  void Fields(V& v) {
    v("xpNeeded", xpNeeded);
    v("lootbox", lootbox);
  }
};

// The daily box, saved under "DailyLootbox".
class DailyLootboxSaveState : public ZK::SaveSystem::MarmoSaveData {
 public:
  static constexpr const char* XmlName = "DailyLootboxSaveState";

  bool hasLastLootboxToClaim = false;
  std::uint32_t lastLootboxXp = 0;
  std::uint32_t xp = 0;
  // The local date of the current day; the smallest date for a new player.
  ZK::DateTime day = ZK::DateTime::MinValue;
  std::int32_t lastSeenLevel = 0;

  template <class V>
  void Fields(V& v) {
    MarmoSaveData::Fields(v);
    v("hasLastLootboxToClaim", hasLastLootboxToClaim);
    v("lastLootboxXp", lastLootboxXp);
    v("xp", xp);
    v("day", day);
    v("lastSeenLevel", lastSeenLevel);
  }
};

// "DailyLootbox" (version 1). Setters write only a changed value and then
// mark the handler dirty; reads before the save arrives see a fresh state.
class DailyLootboxSaveHandler : public ZK::SaveSystem::AssetSaveHandler<DailyLootboxSaveState> {
 public:
  static constexpr const char* KEY = "DailyLootbox";
  static constexpr std::int32_t VERSION = 1;

  template <class V>
  void Fields(V& v) {
    AssetSaveHandler<DailyLootboxSaveState>::Fields(v);
  }

  std::string SaveDataKey() const override { return KEY; }
  std::int32_t SaveDataVersion() const override { return VERSION; }

  DailyLootboxSaveState& Data() {
    if (!State()) CreateNewSaveData();
    return *State();
  }

  std::uint32_t XP() { return Data().xp; }
  void SetXP(std::uint32_t value) { Write(Data().xp, value); }
  std::uint32_t LastLootboxXP() { return Data().lastLootboxXp; }
  void SetLastLootboxXP(std::uint32_t value) { Write(Data().lastLootboxXp, value); }
  bool HasLastLootboxToClaim() { return Data().hasLastLootboxToClaim; }
  void SetHasLastLootboxToClaim(bool value) { Write(Data().hasLastLootboxToClaim, value); }
  std::int32_t LastSeenLevel() { return Data().lastSeenLevel; }
  void SetLastSeenLevel(std::int32_t value) { Write(Data().lastSeenLevel, value); }
  ZK::DateTime Day() { return Data().day; }
  void SetDay(ZK::DateTime value) { Write(Data().day, value); }

  // The claimed box is gone: no box waits and the level-ups replay.
  void Claim() {
    SetLastLootboxXP(0);
    SetLastSeenLevel(0);
    SetHasLastLootboxToClaim(false);
  }

 private:
  template <class T>
  void Write(T& field, T value) {
    if (field == value) return;
    field = value;
    SetDirty();
  }
};

}  // namespace flipride
