/*
 * Keeps the challenge system's saved state, marks it dirty on changes and decides when slots
 * unlock and daily counters restart. Access goes through Data, while the progress of single
 * challenges is handed out as shared objects. After an application update, loading takes a
 * separate path that drops challenges the collection does not contain before the state is put in
 * place. As long as a state is held, the handler also listens for world unlocks.
 */
#include "progression/challenges/ChallengesSavedData.h"

#include <vector>

#include "core/log/DevLog.h"
#include "core/time/DeviceClock.h"
#include "core/time/TimeChecking.h"
#include "engine/platform/Log.h"
#include "gameplay/worlds/WorldManager.h"
#include "progression/challenges/BaseChallenge.h"
#include "progression/challenges/ChallengeManager.h"
#include "progression/challenges/ChallengeSettings.h"
#include "progression/challenges/ChallengesCollection.h"

namespace flipride {

ZK::DateTime ChallengesSavedData::LocalDeviceNow() { return ZK::DeviceClock::UtcNow().ToLocalTime(); }

ChallengesSaveState& ChallengesSavedData::Data() {
  // CreateNewSaveData has to leave a state in place, because the next line dereferences it.
  if (!State()) CreateNewSaveData();
  return *State();
}

void ChallengesSavedData::SetChallengesStarted(std::int32_t value) {
  if (Data().challengesStarted == value) return;
  Data().challengesStarted = value;
  SetDirty();
}

void ChallengesSavedData::SetTotalChallengesClaimed(std::int32_t value) {
  if (Data().totalChallengesClaimed == value) return;
  engine::Debug::Log("ChallengedClaimedTotal set to: " + std::to_string(value));
  Data().totalChallengesClaimed = value;
  // Has to follow the assignment, since the check reads the new total from Data.
  CheckSlotUnlocks();
  SetDirty();
}

void ChallengesSavedData::SetChallengesCompletedToday(std::int32_t value) {
  Data().challengesCompletedToday = value;
  SetDirty();
}

void ChallengesSavedData::SetMaxSlotUnlocked(std::int32_t value) {
  if (Data().maxSlotUnlocked == value) return;
  Data().maxSlotUnlocked = value;
  SetDirty();
}

void ChallengesSavedData::SetPlayerPerformance(const PlayerAverageActions& value) {
  if (Data().playerPerformance == value) return;
  Data().playerPerformance = value;
  SetDirty();
}

const ChallengeManagerSettings* ChallengesSavedData::CurrentSettings() const {
  return settings ? settings : ChallengeManagerSettings::FromSettingsContainer();
}

void ChallengesSavedData::CheckSlotUnlocks() {
  const ChallengeManagerSettings* current = CurrentSettings();
  if (!current) return;
  ChallengesSaveState& data = Data();
  // Two separate tests, not an else, so one call can climb both steps. With requirements of 3 and
  // 10, a total of 12 takes the slot from 0 to 1 and then to 2; data is a reference, so the second
  // test sees the 1. The value is never lowered here.
  if (data.maxSlotUnlocked <= 0 && data.totalChallengesClaimed >= current->slot1CompleteRequirement) {
    SetMaxSlotUnlocked(1);
  }
  if (data.maxSlotUnlocked <= 1 && data.totalChallengesClaimed >= current->slot2CompleteRequirement) {
    SetMaxSlotUnlocked(2);
  }
}

std::shared_ptr<BaseChallengeSaveState> ChallengesSavedData::GetState(const BaseChallenge& challenge) {
  if (const auto* stored = Data().states.Find(challenge.SaveName()); stored && *stored) return *stored;
  // The fresh object is not in the dictionary yet; it gets there when SetState is called for a
  // challenge that holds it and is not Inactive.
  return std::make_shared<BaseChallengeSaveState>();
}

void ChallengesSavedData::SetState(const BaseChallenge& challenge) {
  ChallengeStates& states = Data().states;
  const std::string name = challenge.SaveName();
  if (challenge.ChallengeState() == ChallengeState::Inactive) {
    states.Remove(name);
  } else if (const auto* stored = states.Find(name); !stored || *stored != challenge.State()) {
    states.Set(name, challenge.State());
  }
  // Marked even when the dictionary itself did not change, because the shared object in it may
  // have been changed in place.
  SetDirty();
}

bool ChallengesSavedData::NeedToRefreshChallengeCooldownTimer() {
  // MinValue lies before any real time, which is how MarkDailyResetDue makes this true.
  return ZK::TimeChecking::Utc().ToLocalTime() >= Data().challengesCompletedRefreshTime;
}

void ChallengesSavedData::RefreshChallengeCooldownTimer() {
  // The next local midnight: a refresh on the 5th at 14:30 is due again on the 6th at 00:00. It
  // takes the same clock as the check above, so the two stay comparable.
  Data().challengesCompletedRefreshTime = ZK::TimeChecking::Utc().ToLocalTime().Date() + ZK::TimeSpan::FromDays(1);
  Data().challengesCompletedToday = 0;
  SetDirty();
}

void ChallengesSavedData::ResetDailyPlayerStatistics() {
  // Only the date is kept, so a reset at 14:30 is stored as 00:00 of that day.
  Data().lastTimedDifficultyReset = LocalDeviceNow().Date();
  Data().challengesStartedToday = 0;
  Data().playerPerformance = PlayerAverageActions();
  SetDirty();
}

void ChallengesSavedData::UpdatePlayerPerformance(const StatisticsTrackerState& statistics) {
  Data().playerPerformance.UpdateData(statistics);
  SetDirty();
}

void ChallengesSavedData::SetAdResetTime() {
  Data().lastAdChallengeResetTime = LocalDeviceNow();
  SetDirty();
}

ChallengesSavedData::~ChallengesSavedData() {
  // The listener is bound to this object, so it has to be removed before the object is gone.
  if (hearsUnlocks_) WorldManager::AnyWorldUnlocked.RemoveListener({this, &ChallengesSavedData::OnWorldUnlocked});
}

void ChallengesSavedData::SetState(std::unique_ptr<ChallengesSaveState> state) {
  // Read before the move, which leaves the pointer null.
  const bool held = state != nullptr;
  AssetSaveHandler::SetState(std::move(state));
  // Replacing one held state with another must not add the listener twice, and clearing an empty
  // handler has nothing to remove.
  if (held == hearsUnlocks_) return;
  if (held) {
    WorldManager::AnyWorldUnlocked.AddListener({this, &ChallengesSavedData::OnWorldUnlocked});
  } else {
    WorldManager::AnyWorldUnlocked.RemoveListener({this, &ChallengesSavedData::OnWorldUnlocked});
  }
  hearsUnlocks_ = held;
}

void ChallengesSavedData::MarkDailyResetDue() {
  Data().challengesCompletedRefreshTime = ZK::DateTime::MinValue;
  SetDirty();
}

// Rank rewards unlock worlds in the menu and at the game scene's start,
// where no challenge manager runs yet.
void ChallengesSavedData::OnWorldUnlocked(std::int32_t) {
  const ChallengeManager* manager = ChallengeManager::Instance();
  if (manager && manager->IsRunning() && manager->SavedData() == this) return;
  MarkDailyResetDue();
}

void ChallengesSavedData::LoadSaveDataWrapper(const std::optional<ZK::SaveSystem::SaveDataWrapper>& loaded) {
  const bool updated = appVersionChanged && appVersionChanged();
  // Past this test there is data to read, which the dereference below relies on.
  if (!loaded || loaded->HasNoData() || !updated) {
    AssetSaveHandler::LoadSaveDataWrapper(loaded);
    return;
  }
  std::unique_ptr<ChallengesSaveState> state = Deserialize(*loaded->data);
  if (!state) {
    // Unreadable after an update reads as the standard load would.
    AssetSaveHandler::LoadSaveDataWrapper(loaded);
    return;
  }
  DropUnknownChallenges(*state);
  state->Initialize(this);
  SetState(std::move(state));
  // Comes last, so the freshly loaded state does not count as changed, even if entries were
  // dropped from it.
  SetIsDirtySaveData(false);
}

void ChallengesSavedData::DropUnknownChallenges(ChallengesSaveState& state) const {
  const ChallengeManagerSettings* current = CurrentSettings();
  ChallengesCollection* collection = current ? current->challengesCollection.Get() : nullptr;
  // Without a collection every entry would look unknown, so all are kept instead of wiping the
  // player's progress.
  if (!collection) {
    ZK::DevLog::LogError(ChallengesSavedData::KEY, "No challenge collection to check the saved challenges against");
    return;
  }
  // Keys are gathered first and removed afterwards, so the dictionary does not change while it is
  // being walked.
  std::vector<std::string> unknown;
  for (const auto& [key, value] : state.states) {
    if (!collection->ContainsChallenge(key)) unknown.push_back(key);
  }
  for (const std::string& key : unknown) state.states.Remove(key);
}

}  // namespace flipride
