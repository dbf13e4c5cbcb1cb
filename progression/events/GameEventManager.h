#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/events/EventAction.h"
#include "core/save/AssetSaveHandler.h"
#include "core/time/DateTime.h"
#include "economy/rewards/RewardDefinition.h"
#include "engine/object/Ref.h"
#include "engine/scene/SceneManager.h"
#include "progression/events/GameEventSaveData.h"
#include "progression/events/GameEventScheduler.h"

namespace flipride {

class BaseGameEvent;
class GameEventCollection;

// Runs the game events: unlocks them by player rank, keeps the active
// events and their states under "GameEvents" (version 0), ends events whose
// window has passed (into done pop-ups when they can pay, else silently),
// opens the windows of the weekly plan, and hands the time spent away from
// the app to the events. Passes run on the shared 1-second ticker while the
// menu is loaded, at every menu load and when events unlock.
//
// The schedule and every "now" here are the device's local clock, not
// trusted time: windows are local wall-clock dates.
class GameEventManager : public ZK::SaveSystem::AssetSaveHandler<GameEventSaveData> {
 public:
  static constexpr const char* KEY = "GameEvents";
  static constexpr std::int32_t VERSION = 0;
  static constexpr const char* LOG_CATEGORY = "GameEventManager";
  // Source tag of ticket spending and event rewards.
  static constexpr const char* PLACEMENT = "Events";

  // Displayed rank (index + 1) that unlocks the events.
  std::int32_t rankToUnlockAt = 10;
  std::string checkEventsWhenSceneLoaded = "Menu";
  RewardDefinition activateNewEventReward;
  engine::Ref<GameEventCollection> collection;
  GameEventScheduler scheduler;

  ZK::EventAction onUnlocked;
  ZK::EventAction onUnclaimedEventsDetected;
  ZK::EventAction onAssignNewActiveEvent;
  ZK::EventActionOf<ZK::GameEventID> onRemoveActiveEvent;
  ZK::EventAction onLoadScene;
  ZK::EventAction onUnloadScene;

  template <class V>
  void Fields(V& v) {
    AssetSaveHandler::Fields(v);
    v("rankToUnlockAt", rankToUnlockAt);
    v("checkEventsWhenSceneLoaded", checkEventsWhenSceneLoaded);
    v("activateNewEventReward", activateNewEventReward);
    v("collection", collection);
    v("scheduler", scheduler);
  }

  ~GameEventManager() override;

  // Set once the state arrived; null before and after shutdown.
  static GameEventManager* Instance() { return instance_; }
  static GameEventSaveData* GetState();
  // The device's local now.
  static ZK::DateTime Now();
  // Developer starts: events count as unlocked whatever the rank.
  static void SetDeveloperUnlock(bool unlocked) { developerUnlock_ = unlocked; }

  std::string SaveDataKey() const override { return KEY; }
  std::int32_t SaveDataVersion() const override { return VERSION; }
  bool IsDirtySaveData() const override;
  void CreateNewSaveData() override;
  void LoadSaveDataWrapper(const std::optional<ZK::SaveSystem::SaveDataWrapper>& loaded) override;
  // Writes the changed event states into `events` first.
  std::string Serialize() const override;
  void Shutdown() override;

  const GameEventScheduler& Scheduler() const { return scheduler; }
  const std::vector<BaseGameEvent*>& ActiveEvents() const { return activeEvents_; }
  const std::vector<BaseGameEvent*>& UnclaimedEvents() const { return unclaimedEvents_; }
  bool IsUnlocked() const;
  bool HasSeenEvent() const;
  void SetHasSeenEvent(bool seen);
  bool IsTicking() const { return isTicking_; }
  std::optional<ZK::TimeSpan> OfflineTime() const { return offlineTime_; }

  // Grants the reward for tapping a new event's marker ("Events").
  std::shared_ptr<DirectedRewardDefinition> GetRewardForActivatingNewEvent();
  // The done pop-up's claim: the end rewards ("Events"), then removal.
  void HandleEventEndClaimRewards(BaseGameEvent& event);
  void SpawnNotEnoughTicketsPopUp();

  void TryEndAndScheduleEvents();
  void TryScheduleEvents();
  void TryAddActiveEvent(const GameEventTimeData& window);
  bool RemoveActiveEvent(BaseGameEvent& event);

  // The game's focus changes (also reached from the focus event).
  void OnFocus(bool focus);
  void OnRankUp(std::int32_t rank);
  // Once the rank can be read: events still locked listen for rank-ups.
  void OnRankInitialized();
  void OnSceneLoaded(const std::string& sceneName);
  void OnSceneUnloaded(const std::string& sceneName);
  // The active event with that id; null when none.
  BaseGameEvent* FindActiveEvent(const ZK::GameEventID& id) const;

 private:
  void OnSaveDataInitialized();
  void RebuildActiveEvents();
  void Subscribe();
  void Unsubscribe();
  void TryStartTicking();
  void TryStopTicking();
  void HandOfflineTimeToEvents();
  void ShowDonePopUps();

  std::vector<BaseGameEvent*> activeEvents_;
  std::vector<BaseGameEvent*> unclaimedEvents_;
  bool isTicking_ = false;
  bool subscribed_ = false;
  bool listeningToRank_ = false;
  bool waitingForRank_ = false;
  std::optional<ZK::TimeSpan> offlineTime_;
  engine::Signal<engine::Scene, engine::LoadSceneMode>::Connection loaded_ = 0;
  engine::Signal<engine::Scene>::Connection unloaded_ = 0;

  static inline GameEventManager* instance_ = nullptr;
  static inline bool developerUnlock_ = false;
};

}  // namespace flipride
