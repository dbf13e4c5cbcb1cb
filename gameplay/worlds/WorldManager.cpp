/*
 * Keeps which worlds are unlocked and selected, works out their progress, and raises events when a
 * world is unlocked or selected. The saved state lives in the WorldSavedData handler; world count
 * and settings come from the container fetched in Initialize, so before that the count is 0 and
 * selections are refused. Unlocks arrive through UnlockRewardGiven, which a manager hears from
 * Initialize until it is replaced or destroyed. Scores, challenges and card ranks come from ports,
 * and an absent port counts as 0.
 */
#include "gameplay/worlds/WorldManager.h"

#include <algorithm>
#include <cmath>

#include "core/log/DevLog.h"
#include "core/save/SavedValueCheck.h"
#include "gameplay/run/ports/Port.h"
#include "gameplay/run/ports/ProgressionPorts.h"
#include "gameplay/worlds/WorldProgressSources.h"
#include "gameplay/worlds/WorldSettings.h"

namespace flipride {

// Tells Initialize whether to go on. A takeover happens only when another manager holds the
// instance; that one stops listening and lets go first, so it no longer handles unlocks when this
// one starts to.
bool WorldManager::TakeInstance() {
  WorldManager* holder = Instance();
  if (!takeOverInstance || holder == nullptr || holder == this) return ClaimInstanceOrDestroy(this);
  holder->ReleaseAndRemove();
  SetInstance(this);
  return true;
}

void WorldManager::ReleaseAndRemove() {
  StopListening();
  ReleaseInstance(this);
  engine::Object::Destroy(gameObject());
}

// The flag lets this run twice, as when a replaced manager is later destroyed. A manager that was
// refused the instance has no listener to remove.
void WorldManager::StopListening() {
  if (!listening_) return;
  UnlockRewards::UnlockRewardGiven.RemoveListener(ZK::Callback<UnlockRewardGrant>{this, &WorldManager::OnUnlock});
  listening_ = false;
}

void WorldManager::Initialize() {
  if (!TakeInstance()) return;
  settings_ = ZK::SettingsContainer::Instance();
  // The lambda captures nothing and looks up the instance at each call, so it follows a takeover
  // and gives 0 while there is no manager.
  ZK::SettingsContainer::SetCurrentWorldIndexSource([] {
    WorldManager* manager = WorldManager::Instance();
    return manager ? manager->CurrentWorldIndex() : 0;
  });
  UnlockRewards::UnlockRewardGiven.AddListener(ZK::Callback<UnlockRewardGrant>{this, &WorldManager::OnUnlock});
  listening_ = true;
  // Needs settings_ to be set, because the limits come from the world count.
  ValidateStoredWorlds();
}

void WorldManager::OnDestroy() {
  StopListening();
  ReleaseInstance(this);
}

WorldSaveState* WorldManager::Data() const {
  WorldSavedData* handler = state.Get();
  return handler ? &handler->Data() : nullptr;
}

void WorldManager::ValidateStoredWorlds() {
  WorldSavedData* handler = state.Get();
  if (!handler) {
    ZK::DevLog::LogError(this, CATEGORY, "The WorldManager has no world save data");
    return;
  }
  const std::int32_t count = WorldCount();
  // With no worlds the upper limit would be -1, so the save is left as it is.
  if (count <= 0) return;
  // An index beyond the last world keeps what it unlocked: the last world.
  WorldSaveState& data = handler->Data();
  std::int32_t highest = data.highestUnlockedWorld;
  std::int32_t everSelected = data.highestWorldSelected;
  std::int32_t selected = data.lastSelectedWorld;
  using ZK::SaveSystem::SavedValueCheck;
  // Clamped first because the selection below is limited by it. With 5 worlds, a saved highest of
  // 7 becomes 4; with a highest of 2, a saved selection of 3 becomes 2.
  SavedValueCheck::Clamp(WorldSavedData::KEY, "highestUnlockedWorld", highest, 0, count - 1);
  SavedValueCheck::Clamp(WorldSavedData::KEY, "highestWorldSelected", everSelected, 0, count - 1);
  // Only an unlocked world can have been selected.
  SavedValueCheck::Clamp(WorldSavedData::KEY, "lastSelectedWorld", selected, 0, highest);
  handler->SetHighestUnlockedWorld(highest);
  handler->SetHighestWorldSelected(everSelected);
  handler->SetSelectedWorld(selected);
}

std::int32_t WorldManager::WorldCount() const {
  const ZK::SettingsContainer* settings = settings_.Get();
  return settings ? static_cast<std::int32_t>(settings->worldSettings.size()) : 0;
}

WorldSettings* WorldManager::GetWorldSettings(std::int32_t world) const {
  const ZK::SettingsContainer* settings = settings_.Get();
  if (!settings || world < 0 || world >= WorldCount()) return nullptr;
  return ZK::SettingsContainer::Get<WorldSettings>(settings->worldSettings[static_cast<std::size_t>(world)]);
}

std::int32_t WorldManager::CurrentWorldIndex() const {
  // The override wins over the save; its range was checked when it was set.
  if (currentWorldOverride_) return *currentWorldOverride_;
  const WorldSaveState* data = Data();
  const std::int32_t stored = data ? data->lastSelectedWorld : 0;
  // A save loaded after the start-up check may still hold a bad index.
  const std::int32_t count = WorldCount();
  // With 5 worlds, a stored 5 or -1 reads as 0. While the count is unknown, an index that is not
  // negative is returned as stored.
  return stored >= 0 && (count <= 0 || stored < count) ? stored : 0;
}

void WorldManager::SetCurrentWorld(std::int32_t world) {
  if (world < 0 || world >= WorldCount()) {
    ZK::DevLog::LogError(this, CATEGORY, "Attempted WorldID {0} select that was out of bounds!", world);
    return;
  }
  if (!IsWorldUnlocked(world)) {
    ZK::DevLog::LogError(this, CATEGORY, "WorldID {0} has been activated but was not unlocked!", world);
    return;
  }
  if (world == CurrentWorldIndex()) return;
  if (WorldSavedData* handler = state.Get()) handler->SetSelectedWorld(world);
  CurrentWorldChanged.Raise(world);
}

// An empty optional passes the range check and clears the override. Neither setting nor clearing
// it writes the save or raises CurrentWorldChanged.
void WorldManager::SetCurrentWorldOverride(std::optional<std::int32_t> world) {
  if (world && (*world >= WorldCount() || *world < 0)) {
    ZK::DevLog::LogError(this, CATEGORY, "Attempted override WorldID {0} select that was out of bounds!", *world);
    return;
  }
  currentWorldOverride_ = world;
}

// The save must have reached the world, and its settings must exist and not be waiting for the
// unlock tutorial. Without save data even world 0 is locked.
bool WorldManager::IsWorldUnlocked(std::int32_t world) const {
  if (world < 0 || world >= WorldCount()) return false;
  const WorldSettings* settings = GetWorldSettings(world);
  if (!settings || settings->IsWaitingForUnlockTutorial()) return false;
  const WorldSaveState* data = Data();
  return data && data->highestUnlockedWorld >= world;
}

std::int32_t WorldManager::HighestUnlockedWorld() const {
  const WorldSaveState* data = Data();
  const std::int32_t highest = data ? data->highestUnlockedWorld : 0;
  std::int32_t reached = 0;
  for (std::int32_t i = 0; i < WorldCount(); ++i) {
    const WorldSettings* settings = GetWorldSettings(i);
    // A waiting world also holds back those after it: with a saved highest of 3 and world 2
    // waiting, the result is 1.
    if ((settings && settings->IsWaitingForUnlockTutorial()) || i > highest) break;
    reached = i;
  }
  return reached;
}

// Searches down from the last world. World 0 is the fallback and is not checked itself.
std::int32_t WorldManager::HighestUnlockableWorld() const {
  for (std::int32_t i = WorldCount() - 1; i > 0; --i) {
    if (!IsWorldComingSoon(i)) return i;
  }
  return 0;
}

bool WorldManager::IsWorldComingSoon(std::int32_t world) const {
  const WorldSettings* settings = GetWorldSettings(world);
  return !settings || settings->isComingSoon;
}

std::int32_t WorldManager::HighestWorldEverSelected() const {
  const WorldSaveState* data = Data();
  return data ? data->highestWorldSelected : 0;
}

void WorldManager::SetUnlockedWorldSelected(std::int32_t index) {
  WorldSavedData* handler = state.Get();
  if (!handler) return;
  // The mark only rises, and only to a world that HighestUnlockedWorld has reached, which a
  // waiting tutorial can keep below the saved highest.
  if (handler->HighestWorldSelected() < index && HighestUnlockedWorld() >= index) {
    handler->SetHighestWorldSelected(index);
  }
}

bool WorldManager::HasUnseenWorld() const { return HighestWorldEverSelected() < HighestUnlockedWorld(); }

// Returns a fraction, where 1 is complete, not a number up to 100.
float WorldManager::GetWorldEndlessProgressPercentage(std::int32_t worldID) const {
  const IWorldHighScores* scores = Port<IWorldHighScores>::Current();
  const std::int32_t high = scores ? scores->WorldHighScore(worldID) : 0;
  const WorldSettings* settings = GetWorldSettings(worldID);
  const std::int32_t mastery = settings ? settings->worldHighScoreMastery : 0;
  // A term whose divisor is 0 adds nothing.
  const float score =
      mastery > 0 ? std::clamp(static_cast<float>(high) / static_cast<float>(mastery), 0.0f, 1.0f) : 0.0f;
  std::pair<std::int32_t, std::int32_t> challenges{0, 0};
  if (const IChallengeStats* stats = Port<IChallengeStats>::Current()) {
    challenges = stats->GetWorldChallengesStats(worldID);
  }
  const float challengePart =
      challenges.second > 0 ? static_cast<float>(challenges.first) / static_cast<float>(challenges.second) : 0.0f;
  // A score of 50 against a mastery of 100, with 3 of 4 challenges done, gives (0.5 + 0.75) * 0.5
  // = 0.625.
  return (score + challengePart) * 0.5f;
}

std::pair<std::int32_t, std::int32_t> WorldManager::GetWorldCollectionProgress(std::int32_t worldID) const {
  const ICardRankProgress* cards = Port<ICardRankProgress>::Current();
  if (!cards) return {0, 0};
  return {cards->GetRanksUnlockedInWorld(worldID), cards->GetRanksAvailableInWorld(worldID)};
}

float WorldManager::GetWorldCollectionProgressPercentage(std::int32_t worldID) const {
  const auto [unlocked, available] = GetWorldCollectionProgress(worldID);
  return available > 0 ? static_cast<float>(unlocked) / static_cast<float>(available) : 0.0f;
}

std::int32_t WorldManager::GetWorldProgress(std::int32_t id) const {
  const float endless = GetWorldEndlessProgressPercentage(id);
  const float collection = GetWorldCollectionProgressPercentage(id);
  // Rounds down, so an almost finished world does not show 100. An endless part of 0.625 and a
  // collection part of 0.25 average 0.4375, which gives 43.
  return static_cast<std::int32_t>(std::floor(((endless + collection) * 0.5f) * 100.0f));
}

bool WorldManager::GrowProgressionList(std::int32_t worldIndex) {
  WorldSavedData* handler = state.Get();
  if (!handler) return false;
  // The max lets index 0 through even when no worlds are loaded.
  if (worldIndex < 0 || worldIndex >= std::max(WorldCount(), 1)) {
    ZK::DevLog::LogError(this, CATEGORY, "World progression index {0} is not a world (0 to {1})", worldIndex,
                         WorldCount() - 1);
    return false;
  }
  std::vector<std::int32_t>& list = handler->Data().lastSentProgression;
  // Fills up to the index with -1, the value a refused read also returns. A list of one entry
  // asked for index 3 gains three.
  while (list.size() <= static_cast<std::size_t>(worldIndex)) {
    list.push_back(-1);
    handler->SetDirty();
  }
  return true;
}

// Reading can lengthen the list and mark the save dirty. Success also proves that state is set, so
// it is used below without a check.
std::int32_t WorldManager::GetLastSentProgression(std::int32_t worldIndex) {
  if (!GrowProgressionList(worldIndex)) return -1;
  return state->Data().lastSentProgression[static_cast<std::size_t>(worldIndex)];
}

void WorldManager::SetLastSentProgression(std::int32_t worldIndex, std::int32_t value) {
  if (!GrowProgressionList(worldIndex)) return;
  state->Data().lastSentProgression[static_cast<std::size_t>(worldIndex)] = value;
  state->SetDirty();
}

void WorldManager::OnUnlock(UnlockRewardGrant reward) {
  if (reward.unlockType != UnlockRewardGrant::WorldUnlock) return;
  WorldSavedData* handler = state.Get();
  const std::int32_t count = WorldCount();
  if (!handler || count <= 0) return;
  const std::int32_t target = std::clamp(reward.worldID, 0, count - 1);
  // Worlds unlock one by one so that each raises its own events: from a highest of 1, a reward for
  // world 3 raises 2, then 3. The check inside reads the saved value again, so a world already
  // unlocked, even by a listener during this loop, raises nothing.
  for (std::int32_t i = handler->HighestUnlockedWorld(); i <= target; ++i) {
    if (handler->HighestUnlockedWorld() < i) {
      handler->SetHighestUnlockedWorld(i);
      WorldUnlocked.Raise(i);
      AnyWorldUnlocked.Raise(i);
    }
  }
}

}  // namespace flipride
