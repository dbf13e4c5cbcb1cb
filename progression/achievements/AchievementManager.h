#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "core/collections/AssetCollection.h"
#include "core/events/EventAction.h"
#include "core/util/SingletonInstance.h"
#include "core/values/MinMaxInt.h"
#include "engine/asset/Asset.h"
#include "engine/localization/LocalizedString.h"
#include "engine/object/Ref.h"
#include "gameplay/boot/OrderedBehaviour.h"
#include "gameplay/run/RunState.h"
#include "progression/achievements/BaseAchievement.h"

namespace flipride {

class RunState;

// What the achievement screen reads of one world's collection.
class IAchievementCollectionRO {
 public:
  virtual ~IAchievementCollectionRO() = default;
  virtual float CompletionPercentage() const = 0;
  virtual bool IsCompleted() const = 0;
  virtual bool HasUnclaimedAchievement() const = 0;
  virtual std::int32_t WorldIndex() const = 0;
  virtual std::int32_t UnclaimedAchievementCount() const = 0;
};

// The achievements of one world. Asset collections are initialised by the
// core; the name-keyed lookup keeps the first of a repeated id.
class AchievementsCollection final : public ZK::AssetCollection<ZK::AchievementID, BaseAchievement>,
                                     public IAchievementCollectionRO {
 public:
  std::int32_t worldIndex = 0;

  template <class V>
  void Fields(V& v) {
    AssetCollection::Fields(v);
    v("worldIndex", worldIndex);
  }

  float CompletionPercentage() const override { return GetCollectionProgression(); }
  bool IsCompleted() const override { return GetCollectionProgression() == 1.0f; }
  bool HasUnclaimedAchievement() const override { return GetUnclaimedAchievementsCount() > 0; }
  std::int32_t WorldIndex() const override { return worldIndex; }
  std::int32_t UnclaimedAchievementCount() const override { return GetUnclaimedAchievementsCount(); }

  // Achievements with a completed step not yet claimed, each counted once.
  std::int32_t GetUnclaimedAchievementsCount() const;
  // Completed steps over all steps; 1 when the sums are equal (also 0 and 0).
  float GetCollectionProgression() const;
  std::vector<const IBaseAchievementRO*> GetUIElements() const;
  // The configured achievements that have a state (the lookup's order).
  std::vector<BaseAchievement*> Achievements() const;
};

class AchievementSettings : public engine::Asset {
 public:
  // One per world, indexed by world.
  std::vector<engine::Ref<AchievementsCollection>> collections;
  ZK::MinMaxInt bannerTransparency;
  engine::LocalizedString completedString;
  engine::LocalizedString inProgressString;

  template <class V>
  void Fields(V& v) {
    v("collections", collections);
    v("bannerTransparency", bannerTransparency);
    v("completedString", completedString);
    v("inProgressString", inProgressString);
  }
};

// Starts every achievement of every world each time its scene starts it,
// marks the save dirty on progress and claims, and claims steps for the
// achievement screen. The manager started last is Instance.
class AchievementManager : public OrderedBehaviour, public ZK::SingletonInstance<AchievementManager> {
 public:
  engine::Ref<AchievementSettings> settings;
  engine::Ref<AchievementsSavedData> saveData;
  engine::Ref<flipride::RunState> runState;
  ZK::EventAction OnAchievementClaimed;

  template <class V>
  void Fields(V& v) {
    OrderedBehaviour::Fields(v);
    v("settings", settings);
    v("saveData", saveData);
    v("runState", runState);
  }

  void Initialize() override;
  void OnDestroy() override;

  std::vector<const IAchievementCollectionRO*> GetCollectionsData() const;
  std::optional<std::vector<const IBaseAchievementRO*>> GetAchievementData(std::int32_t collectionIndex) const;
  bool TryClaimAchievementStep(const ZK::AchievementID& id);
  std::int32_t GetAllClaimableAchievementsCount() const;
  std::int32_t GetClaimableAchievementCount(std::int32_t world) const;
  bool CanAchievementsBeActivated() const { return true; }
  void SetSaveStateDirty(BaseAchievement* achievement);
  BaseAchievement* Find(const ZK::AchievementID& id) const;

 private:
  std::vector<AchievementsCollection*> Collections() const;

  std::unordered_map<ZK::AchievementID, BaseAchievement*> lookupDic_;
  std::vector<engine::Ref<BaseAchievement>> hooked_;
};

}  // namespace flipride
