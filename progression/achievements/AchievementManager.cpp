/*
 * Walks the worlds' achievement collections to start each achievement, sum up progress and claims,
 * and route a claim to the achievement with the given id. Initialize hands every achievement its
 * saved state and subscribes SetSaveStateDirty to its progress and claim events, so later changes
 * reach the save without the achievement knowing about it. The queries read live through the
 * settings on each call, while Find and claiming use the lookup that Initialize fills, so they
 * find nothing before it has run. OnDestroy undoes the subscriptions.
 */
#include "progression/achievements/AchievementManager.h"

#include "core/log/DevLog.h"

namespace flipride {

// ---- AchievementsCollection ----

std::vector<BaseAchievement*> AchievementsCollection::Achievements() const {
  std::vector<BaseAchievement*> achievements;
  for (BaseAchievement* achievement : Values()) {
    // An achievement has no state until its Initialize ran, and its counters read through that
    // state. Filtering here lets the callers below use StepsCompleted and StepsClaimed without a
    // null check.
    if (achievement && achievement->State()) achievements.push_back(achievement);
  }
  return achievements;
}

std::int32_t AchievementsCollection::GetUnclaimedAchievementsCount() const {
  std::int32_t count = 0;
  for (const BaseAchievement* achievement : Achievements()) {
    // Three steps completed and one claimed adds 1 here, not 2.
    if (achievement->StepsClaimed() < achievement->StepsCompleted()) ++count;
  }
  return count;
}

float AchievementsCollection::GetCollectionProgression() const {
  std::uint64_t completed = 0;
  std::uint64_t steps = 0;
  for (const BaseAchievement* achievement : Achievements()) {
    completed += achievement->StepsCompleted();
    steps += achievement->achievementSteps.size();
  }
  // Comparing the sums first avoids 0 / 0, which would give NaN, and returns the exact 1.0f that
  // IsCompleted tests for. Two achievements of three steps with 2 and 1 completed give 3 / 6 =
  // 0.5.
  if (completed == steps) return 1.0f;
  return static_cast<float>(completed) / static_cast<float>(steps);
}

std::vector<const IBaseAchievementRO*> AchievementsCollection::GetUIElements() const {
  std::vector<const IBaseAchievementRO*> views;
  for (const BaseAchievement* achievement : Achievements()) views.push_back(achievement);
  return views;
}

// ---- AchievementManager ----

std::vector<AchievementsCollection*> AchievementManager::Collections() const {
  std::vector<AchievementsCollection*> collections;
  if (!settings) return collections;
  // Empty entries stay in the list as null so that positions still match world indices; the
  // callers that look inside a collection check for it.
  for (const auto& collection : settings->collections) collections.push_back(collection.Get());
  return collections;
}

void AchievementManager::Initialize() {
  SetInstance(this);
  if (!settings || !saveData) {
    ZK::DevLog::LogError("Achievements", "The achievement manager has no settings or no saved data.");
    return;
  }
  const AchievementIdEvent::NotifyWithData dirty{this, &AchievementManager::SetSaveStateDirty};
  for (AchievementsCollection* collection : Collections()) {
    if (!collection) continue;
    // A collection the core did not list is built here.
    if (collection->Count() == 0) collection->Initialize();
    for (BaseAchievement* achievement : collection->Values()) {
      if (!achievement) continue;
      // The state must be in place before the listeners and the lookup make the achievement
      // reachable, because claims and progress dereference it.
      achievement->Initialize(this, runState.Get(), saveData->GetState(*achievement));
      achievement->OnProgressChanged.AddListener(dirty);
      achievement->OnStepClaim.AddListener(dirty);
      lookupDic_[achievement->id()] = achievement;
      // OnDestroy unsubscribes from this list rather than from the settings, so it reaches exactly
      // the achievements that were hooked.
      hooked_.emplace_back(achievement);
    }
  }
}

void AchievementManager::OnDestroy() {
  // Has to name the same object and method as in Initialize, since that pair identifies the
  // listener to remove.
  const AchievementIdEvent::NotifyWithData dirty{this, &AchievementManager::SetSaveStateDirty};
  for (const auto& achievement : hooked_) {
    if (!achievement) continue;
    achievement->OnProgressChanged.RemoveListener(dirty);
    achievement->OnStepClaim.RemoveListener(dirty);
  }
  hooked_.clear();
  ReleaseInstance(this);
}

std::vector<const IAchievementCollectionRO*> AchievementManager::GetCollectionsData() const {
  std::vector<const IAchievementCollectionRO*> views;
  for (const AchievementsCollection* collection : Collections()) views.push_back(collection);
  return views;
}

std::optional<std::vector<const IBaseAchievementRO*>> AchievementManager::GetAchievementData(
    std::int32_t collectionIndex) const {
  const auto collections = Collections();
  // Rejecting negatives first keeps the later cast to size_t from turning -1 into a huge index. No
  // value means no such collection, while an empty list means a collection without started
  // achievements.
  if (collectionIndex < 0 || collectionIndex >= static_cast<std::int32_t>(collections.size())) return std::nullopt;
  const AchievementsCollection* collection = collections[static_cast<std::size_t>(collectionIndex)];
  if (!collection) return std::nullopt;
  return collection->GetUIElements();
}

BaseAchievement* AchievementManager::Find(const ZK::AchievementID& id) const {
  auto found = lookupDic_.find(id);
  return found == lookupDic_.end() ? nullptr : found->second;
}

bool AchievementManager::TryClaimAchievementStep(const ZK::AchievementID& id) {
  BaseAchievement* achievement = Find(id);
  if (!achievement || !achievement->TryClaimAchievementStep()) return false;
  // Raised after the reward is granted and the claimed count has moved, so listeners that ask for
  // the claimable count get the new number.
  OnAchievementClaimed.Raise();
  return true;
}

std::int32_t AchievementManager::GetAllClaimableAchievementsCount() const {
  std::int32_t count = 0;
  for (const AchievementsCollection* collection : Collections()) {
    if (collection) count += collection->UnclaimedAchievementCount();
  }
  return count;
}

std::int32_t AchievementManager::GetClaimableAchievementCount(std::int32_t world) const {
  const auto collections = Collections();
  if (world < 0 || world >= static_cast<std::int32_t>(collections.size())) return 0;
  const AchievementsCollection* collection = collections[static_cast<std::size_t>(world)];
  return collection ? collection->UnclaimedAchievementCount() : 0;
}

void AchievementManager::SetSaveStateDirty(BaseAchievement*) {
  if (saveData) saveData->SetStateDirty();
}

}  // namespace flipride
