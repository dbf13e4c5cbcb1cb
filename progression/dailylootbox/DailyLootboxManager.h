#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/events/EventAction.h"
#include "core/time/DateTime.h"
#include "core/time/TimeSpan.h"
#include "core/util/SingletonInstance.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "gameplay/player/JumpData.h"
#include "progression/dailylootbox/DailyLootboxSaveState.h"

namespace flipride {

class RunState;

// A box that grows during a local calendar day: every landed flip earns
// daily experience (a perfect landing counts double), and the experience
// reached picks the level, each level naming a better box. When the local
// day ends its experience is frozen into a box to claim; the claim queues
// that box with the placement "Chests" and the new day's experience shows.
// Dates are the device's local dates. It must live while runs are played.
// The day rolls over on the shared 1-second ticker, which holds still while
// the game is paused.
class DailyLootboxManager : public engine::Component, public ZK::SingletonInstance<DailyLootboxManager> {
 public:
  static constexpr const char* PLACEMENT = "Chests";

  engine::Ref<RunState> runState;
  std::vector<LootboxXpDefinition> lootboxXpDefinitions;
  engine::Ref<DailyLootboxSaveHandler> saveData;
  ZK::EventAction onLeveledUp;
  ZK::EventAction onClaimed;
  ZK::EventAction onCanClaim;

  template <class V>
  void Fields(V& v) {
    v("runState", runState);
    v("lootboxXpDefinitions", lootboxXpDefinitions);
    v("saveData", saveData);
  }

  void Awake() override;
  void OnDestroy() override;

  std::uint32_t XP() const;
  std::int32_t GetCurrentLevel() const;
  std::int32_t MaxLevel() const { return static_cast<std::int32_t>(lootboxXpDefinitions.size()) - 1; }
  bool IsMaxLevel() const { return GetCurrentLevel() >= MaxLevel(); }
  std::uint32_t GetXpNeededForLevel(std::int32_t level) const;
  std::uint64_t GetTotalXpNeededForLevel(std::int32_t level) const;
  // (current, needed) of the level bar; a full bar at the last level.
  std::pair<std::uint32_t, std::uint32_t> GetCurrentProgress() const;
  // The lootbox id of a level; empty for a level without one.
  std::string GetLootbox(std::int32_t level) const;
  std::string GetCurrentLootbox() const { return GetLootbox(GetCurrentLevel()); }
  std::string GetNextLootbox() const;

  bool HasLootboxToClaim() const;
  void SetHasLootboxToClaim(bool value);
  ZK::TimeSpan TimeLeftToClaim() const;
  bool ChangedDay() const;
  // The device clock in local time.
  static ZK::DateTime Now();
  static ZK::DateTime Today() { return Now().Date(); }
  std::int32_t LastSeenLevel() const;
  bool ShouldShowLootboxAnimation() const { return LastSeenLevel() < GetCurrentLevel(); }
  void SetLastSeenLootboxAnimation();

  void TryClaim();
  // Freezes the day's experience when the local day has ended.
  void CheckState();
  // Brings a stored day after today back to today, with one line.
  void CheckStoredDay();
  void OnProgressChanged(JumpData jump);

 private:
  void Tick();

  std::int32_t lastLevel_ = 0;
  bool subscribed_ = false;
  bool ticking_ = false;
};

}  // namespace flipride
