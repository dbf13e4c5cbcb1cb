#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "core/collections/SettingsContainer.h"
#include "core/events/EventAction.h"
#include "core/util/SingletonInstance.h"
#include "engine/object/Ref.h"
#include "gameplay/boot/OrderedBehaviour.h"
#include "gameplay/run/ports/EconomyPorts.h"
#include "gameplay/worlds/WorldSavedData.h"

namespace flipride {

class WorldSettings;

// The unlocked and selected worlds (saved under "WorldData"), world
// progress for the menus and analytics, and the unlock and selection
// events. World indices start at 0. The first manager initialised is
// Instance; a later one removes its own object, unless it takes over
// (`takeOverInstance`, the game scene's manager): then the one it replaces
// removes its object, so the worlds live through a run after the menu scene
// has gone. A saved world index outside the worlds reads as world 0.
class WorldManager : public OrderedBehaviour, public ZK::SingletonInstance<WorldManager> {
 public:
  static constexpr const char* CATEGORY = "World";

  ZK::EventActionOf<std::int32_t> WorldUnlocked;
  // Raised with every manager's WorldUnlocked, for listeners that outlive
  // the scenes' managers or run while none of them is initialised.
  static inline ZK::EventActionOf<std::int32_t> AnyWorldUnlocked;
  ZK::EventActionOf<std::int32_t> CurrentWorldChanged;
  engine::Ref<WorldSavedData> state;
  bool takeOverInstance = false;

  template <class V>
  void Fields(V& v) {
    v("state", state);
    v("takeOverInstance", takeOverInstance);
  }

  void Initialize() override;
  void OnDestroy() override;

  std::int32_t CurrentWorldIndex() const;
  void SetCurrentWorld(std::int32_t world);
  void SetCurrentWorldOverride(std::optional<std::int32_t> world);
  std::optional<std::int32_t> CurrentWorldOverride() const { return currentWorldOverride_; }

  std::int32_t WorldCount() const;
  WorldSettings* GetWorldSettings(std::int32_t world) const;
  bool IsWorldUnlocked(std::int32_t world) const;
  std::int32_t HighestUnlockedWorld() const;
  std::int32_t HighestUnlockableWorld() const;
  std::int32_t HighestWorldIndex() const { return WorldCount() - 1; }
  // An index outside the worlds counts as coming soon.
  bool IsWorldComingSoon(std::int32_t world) const;
  std::int32_t HighestWorldEverSelected() const;
  void SetUnlockedWorldSelected(std::int32_t index);
  bool HasUnseenWorld() const;

  float GetWorldEndlessProgressPercentage(std::int32_t worldID) const;
  std::pair<std::int32_t, std::int32_t> GetWorldCollectionProgress(std::int32_t worldID) const;
  float GetWorldCollectionProgressPercentage(std::int32_t worldID) const;
  std::int32_t GetWorldProgress(std::int32_t id) const;

  // An index outside the worlds is refused with an error line (-1, nothing
  // stored), so the list never grows without bound.
  std::int32_t GetLastSentProgression(std::int32_t worldIndex);
  void SetLastSentProgression(std::int32_t worldIndex, std::int32_t value);

  void OnUnlock(UnlockRewardGrant reward);

 private:
  WorldSaveState* Data() const;
  bool GrowProgressionList(std::int32_t worldIndex);
  void ValidateStoredWorlds();
  bool TakeInstance();
  void ReleaseAndRemove();
  void StopListening();

  engine::Ref<ZK::SettingsContainer> settings_;
  std::optional<std::int32_t> currentWorldOverride_;
  bool listening_ = false;
};

}  // namespace flipride
