/*
 * Runs the life of the event windows: it restores them from the save, opens scheduled ones,
 * detects ended ones and pays or drops them. Creating or loading the save ends in
 * OnSaveDataInitialized, which rebuilds the active list and subscribes to scenes, focus and rank.
 * From then on scene loads, the second ticker and the unlocking rank-up lead to
 * TryEndAndScheduleEvents. An active event is held both in activeEvents_ and under its id in the
 * saved map, and the two are changed together.
 */
#include "progression/events/GameEventManager.h"

#include <algorithm>

#include "core/log/DevLog.h"
#include "core/time/DeviceClock.h"
#include "core/util/Port.h"
#include "gameplay/boot/GameCoreBehaviour.h"
#include "gameplay/run/ports/ProgressionPorts.h"
#include "progression/events/BaseGameEvent.h"
#include "progression/events/GameEventCollection.h"
#include "progression/events/GameEventPorts.h"
#include "progression/ticker/SecondTicker.h"

namespace flipride {

// The signals hold a pointer to this object, so they are disconnected before it goes away.
GameEventManager::~GameEventManager() {
  Unsubscribe();
  if (instance_ == this) instance_ = nullptr;
}

GameEventSaveData* GameEventManager::GetState() { return instance_ ? instance_->State() : nullptr; }

ZK::DateTime GameEventManager::Now() { return ZK::DeviceClock::UtcNow().ToLocalTime(); }

// Events carry their own dirty flags, so a change inside one event is enough to require a save.
bool GameEventManager::IsDirtySaveData() const {
  if (AssetSaveHandler::IsDirtySaveData()) return true;
  return std::any_of(activeEvents_.begin(), activeEvents_.end(),
                     [](const BaseGameEvent* event) { return event->IsDirtySaveData(); });
}

void GameEventManager::CreateNewSaveData() {
  AssetSaveHandler::CreateNewSaveData();
  OnSaveDataInitialized();
}

void GameEventManager::LoadSaveDataWrapper(const std::optional<ZK::SaveSystem::SaveDataWrapper>& loaded) {
  AssetSaveHandler::LoadSaveDataWrapper(loaded);
  // The tab's first opening is reported once per player: after the record
  // was lost, a tab the rank has unlocked counts as opened, so that the
  // report is not sent again.
  if (LastLoadError() && State() && IsUnlocked()) State()->hasSeen = true;
  OnSaveDataInitialized();
}

// Only dirty events are written again; the others keep their stored text. With three active events
// and one changed, one text is replaced. Although const, this updates the map and clears the
// events' flags.
std::string GameEventManager::Serialize() const {
  GameEventSaveData* state = State();
  if (!state) return {};
  for (BaseGameEvent* event : activeEvents_) {
    if (!event->IsDirtySaveData()) continue;
    state->events.Set(event->UniqueID(), event->Serialize());
    event->ClearDirtySaveData();
  }
  return AssetSaveHandler::Serialize();
}

void GameEventManager::Shutdown() {
  Unsubscribe();
  TryStopTicking();
  activeEvents_.clear();
  unclaimedEvents_.clear();
  if (instance_ == this) instance_ = nullptr;
  AssetSaveHandler::Shutdown();
}

// Can run more than once, so each step tolerates repetition. The fallback below names the base's
// CreateNewSaveData, because this class's override would call back into this method. The state
// must exist before RebuildActiveEvents, which reads it unchecked.
void GameEventManager::OnSaveDataInitialized() {
  instance_ = this;
  scheduler.InitializeGameEventData();
  // A state that could not be read starts over in memory, so that the
  // events keep running; the stored text stays until the first change.
  if (!State()) AssetSaveHandler::CreateNewSaveData();
  RebuildActiveEvents();
  Subscribe();
}

// Turns the saved map back into the active list. Ids without an asset are collected first and
// removed after the loop, so the map is not changed while it is being walked.
void GameEventManager::RebuildActiveEvents() {
  activeEvents_.clear();
  unclaimedEvents_.clear();
  GameEventSaveData* state = State();
  std::vector<ZK::GameEventID> unknown;
  for (const auto& [id, text] : state->events) {
    BaseGameEvent* event = collection ? collection->Find(id) : nullptr;
    if (!event) {
      ZK::DevLog::LogError(LOG_CATEGORY, "Failed to get asset for event with ID {0}", id.UniqueName());
      unknown.push_back(id);
      continue;
    }
    // Event assets outlive a load, so state left from an earlier one is dropped first.
    event->ClearSaveData();
    if (!text.empty()) event->Deserialize(text);
    // The state now matches its stored text and needs no rewriting.
    event->ClearDirtySaveData();
    activeEvents_.push_back(event);
  }
  for (const ZK::GameEventID& id : unknown) state->events.Remove(id);
  if (!unknown.empty()) SetDirty();
}

void GameEventManager::Subscribe() {
  if (subscribed_) return;
  subscribed_ = true;
  loaded_ = engine::SceneManager::sceneLoaded().Connect(
      [this](engine::Scene scene, engine::LoadSceneMode) { OnSceneLoaded(std::string(scene.name())); });
  unloaded_ = engine::SceneManager::sceneUnloaded().Connect(
      [this](engine::Scene scene) { OnSceneUnloaded(std::string(scene.name())); });
  GameCoreBehaviour::OnFocus.AddListener({this, &GameEventManager::OnFocus});
  // The save arrives before any scene's rank manager: whether the events are
  // still locked is known only once the rank can be read.
  if (Port<IPlayerRank>::Current()) {
    // The rank is already readable, so the step that otherwise waits for the signal runs at once.
    OnRankInitialized();
  } else {
    GameEventRankSignals::initialized.AddListener({this, &GameEventManager::OnRankInitialized});
    waitingForRank_ = true;
  }
}

// Runs either straight from Subscribe or from the initialized signal; waitingForRank_ tells which.
// Rank-ups are listened to only while the events are locked.
void GameEventManager::OnRankInitialized() {
  if (waitingForRank_) GameEventRankSignals::initialized.RemoveListener({this, &GameEventManager::OnRankInitialized});
  waitingForRank_ = false;
  if (listeningToRank_ || IsUnlocked()) return;
  GameEventRankSignals::rankUp.AddListener({this, &GameEventManager::OnRankUp});
  listeningToRank_ = true;
}

void GameEventManager::Unsubscribe() {
  if (!subscribed_) return;
  subscribed_ = false;
  engine::SceneManager::sceneLoaded().Disconnect(loaded_);
  engine::SceneManager::sceneUnloaded().Disconnect(unloaded_);
  GameCoreBehaviour::OnFocus.RemoveListener({this, &GameEventManager::OnFocus});
  if (listeningToRank_) GameEventRankSignals::rankUp.RemoveListener({this, &GameEventManager::OnRankUp});
  listeningToRank_ = false;
  if (waitingForRank_) GameEventRankSignals::initialized.RemoveListener({this, &GameEventManager::OnRankInitialized});
  waitingForRank_ = false;
}

bool GameEventManager::IsUnlocked() const {
  if (developerUnlock_) return true;
  const IPlayerRank* rank = Port<IPlayerRank>::Current();
  // The configured rank is one higher than the value compared: with rankToUnlockAt at 5, a
  // CurrentRank() of 4 unlocks. Without a rank port the events count as locked.
  return rank && rank->CurrentRank() >= rankToUnlockAt - 1;
}

bool GameEventManager::HasSeenEvent() const { return State() && State()->hasSeen; }

void GameEventManager::SetHasSeenEvent(bool seen) {
  GameEventSaveData* state = State();
  // An unchanged value stops here, so the first-open report goes out only on the change from
  // unseen to seen.
  if (!state || state->hasSeen == seen) return;
  if (seen) GameEventAnalytics::Send({"EventTabFirstOpen"});
  state->hasSeen = seen;
  SetDirty();
}

std::shared_ptr<DirectedRewardDefinition> GameEventManager::GetRewardForActivatingNewEvent() {
  activateNewEventReward.GetRewards(PLACEMENT);
  return DirectedRewardDefinition::ConvertReward(activateNewEventReward, UI_RewardType::GameEvent);
}

// The rewards are read before RemoveActiveEvent, which clears the state they may depend on.
void GameEventManager::HandleEventEndClaimRewards(BaseGameEvent& event) {
  for (const RewardDefinition& reward : event.GetRewards()) reward.GetRewards(PLACEMENT);
  unclaimedEvents_.erase(std::remove(unclaimedEvents_.begin(), unclaimedEvents_.end(), &event), unclaimedEvents_.end());
  RemoveActiveEvent(event);
}

void GameEventManager::SpawnNotEnoughTicketsPopUp() {
  if (IGameEventScreens* screens = Port<IGameEventScreens>::Current()) screens->SpawnNotEnoughTicketsPopUp();
}

// While ended events wait to be claimed nothing is checked or scheduled; otherwise every tick
// would queue their pop-ups again. Ended events that qualify for rewards stay active until
// claimed, and the rest are removed at once.
void GameEventManager::TryEndAndScheduleEvents() {
  if (!unclaimedEvents_.empty()) return;
  // The index advances only when the event stays. Removing B from A, B, C at index 1 moves C to
  // index 1, where it is checked next.
  for (std::size_t i = 0; i < activeEvents_.size();) {
    BaseGameEvent* event = activeEvents_[i];
    event->CheckStoredEndDate();
    if (!event->HasTimeRunOut()) {
      ++i;
    } else if (event->CanClaimRewardsWhenEventIsDone()) {
      unclaimedEvents_.push_back(event);
      ++i;
    } else if (!RemoveActiveEvent(*event)) {
      // Nothing was erased, so the index must move on or the loop would not end.
      ++i;
    }
  }
  if (unclaimedEvents_.empty()) {
    TryScheduleEvents();
  } else {
    onUnclaimedEventsDetected.Raise();
    ShowDonePopUps();
  }
}

// Without the events' screens (headless starts) each ended event is claimed
// at once, as its done pop-up would.
void GameEventManager::ShowDonePopUps() {
  if (IGameEventScreens* screens = Port<IGameEventScreens>::Current()) {
    // Scheduling waits for this callback, so new windows do not open before the pop-ups are dealt
    // with.
    screens->QueueDonePopUps(unclaimedEvents_, [this] { TryScheduleEvents(); });
    return;
  }
  // HandleEventEndClaimRewards erases from unclaimedEvents_, so the loop walks a copy.
  const std::vector<BaseGameEvent*> ended = unclaimedEvents_;
  for (BaseGameEvent* event : ended) HandleEventEndClaimRewards(*event);
  TryScheduleEvents();
}

void GameEventManager::TryScheduleEvents() {
  for (const GameEventTimeData& window : scheduler.GetActiveEvents(Now())) TryAddActiveEvent(window);
}

void GameEventManager::TryAddActiveEvent(const GameEventTimeData& window) {
  GameEventSaveData* state = State();
  if (!state || !window.IsValid()) return;
  BaseGameEvent& event = *window.gameEvent;
  const ZK::GameEventID id = event.UniqueID();
  // The scheduler may return the same window on each pass; an event already in the map keeps its
  // current state.
  if (state->events.ContainsKey(id)) return;
  event.CreateSaveData(window.end);
  activeEvents_.push_back(&event);
  // The empty text only reserves the id: CreateSaveData has marked the event dirty, so the next
  // Serialize fills it in.
  state->events.Set(id, std::string());
  SetDirty();
  TryStartTicking();
  onAssignNewActiveEvent.Raise();
  GameEventAnalytics::SendForEvent("EventNew", event);
}

// Returns false and changes nothing when the id is not in the saved map. The place is reported and
// OnEventEnded called while the state still exists; listeners are told last, when the event is
// gone from both the list and the map.
bool GameEventManager::RemoveActiveEvent(BaseGameEvent& event) {
  GameEventSaveData* state = State();
  const ZK::GameEventID id = event.UniqueID();
  if (!state || !state->events.ContainsKey(id)) return false;
  GameEventAnalytics::Send({"EventFinalRank", std::string(engine::EnumToName(event.EventType())), id.UniqueName(),
                            std::to_string(event.GetPlace())});
  event.OnEventEnded();
  event.ClearSaveData();
  event.ClearDirtySaveData();
  activeEvents_.erase(std::remove(activeEvents_.begin(), activeEvents_.end(), &event), activeEvents_.end());
  state->events.Remove(id);
  SetDirty();
  onRemoveActiveEvent.Raise(id);
  return true;
}

BaseGameEvent* GameEventManager::FindActiveEvent(const ZK::GameEventID& id) const {
  for (BaseGameEvent* event : activeEvents_) {
    if (event->UniqueID() == id) return event;
  }
  return nullptr;
}

// The flag keeps the tick from being added twice, since both scene loads and newly opened windows
// call this.
void GameEventManager::TryStartTicking() {
  if (isTicking_) return;
  if (ISecondTicker* ticker = Port<ISecondTicker>::Current()) {
    ticker->AddTick({this, &GameEventManager::TryEndAndScheduleEvents});
  }
  isTicking_ = true;
}

void GameEventManager::TryStopTicking() {
  if (!isTicking_) return;
  if (ISecondTicker* ticker = Port<ISecondTicker>::Current()) {
    ticker->RemoveTick({this, &GameEventManager::TryEndAndScheduleEvents});
  }
  isTicking_ = false;
}

void GameEventManager::OnSceneLoaded(const std::string& sceneName) {
  if (sceneName != checkEventsWhenSceneLoaded || !IsUnlocked()) return;
  onLoadScene.Raise();
  TryStartTicking();
  // Comes before the end check, so an event whose window ran out during the absence still receives
  // that time before its rewards are worked out.
  HandOfflineTimeToEvents();
  TryEndAndScheduleEvents();
}

void GameEventManager::OnSceneUnloaded(const std::string& sceneName) {
  if (sceneName != checkEventsWhenSceneLoaded || !IsUnlocked()) return;
  onUnloadScene.Raise();
  // Unclaimed events are still in activeEvents_, so the check at the next load of this scene finds
  // them again.
  unclaimedEvents_.clear();
  TryStopTicking();
}

// Losing focus stores the time, and regaining it measures the absence. Several absences before a
// hand-over are not added up: after 5 and then 2 minutes, the events are told 5.
void GameEventManager::OnFocus(bool focus) {
  GameEventSaveData* state = State();
  if (!state) return;
  const ZK::DateTime now = Now();
  if (!focus) {
    state->lastTimeOffline = now;
    SetDirty();
    return;
  }
  // A new save has never been away: its unset time is no absence.
  if (state->lastTimeOffline == ZK::DateTime()) return;
  const ZK::TimeSpan away = now - state->lastTimeOffline;
  if (!offlineTime_ || away > *offlineTime_) offlineTime_ = away;
}

void GameEventManager::HandOfflineTimeToEvents() {
  if (!offlineTime_) return;
  const ZK::TimeSpan away = *offlineTime_;
  // Cleared before the calls so that an absence is handed over once.
  offlineTime_.reset();
  // A copy keeps the loop valid if a handler changes the active list.
  const std::vector<BaseGameEvent*> events = activeEvents_;
  for (BaseGameEvent* event : events) event->OnPlayerWasOffline(away);
}

// Rank-ups below the unlocking rank leave the listener in place. The one that unlocks removes it,
// so the report and onUnlocked are not repeated by later ranks, and then checks events without
// waiting for a scene load.
void GameEventManager::OnRankUp(std::int32_t /*rank*/) {
  if (!IsUnlocked()) return;
  GameEventAnalytics::Send({"EventTabUnlocked"});
  GameEventRankSignals::rankUp.RemoveListener({this, &GameEventManager::OnRankUp});
  listeningToRank_ = false;
  onUnlocked.Raise();
  TryEndAndScheduleEvents();
}

}  // namespace flipride
