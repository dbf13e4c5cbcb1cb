#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/events/EventAction.h"
#include "core/util/SingletonInstance.h"
#include "engine/asset/Fields.h"
#include "engine/object/Ref.h"
#include "gameplay/boot/OrderedBehaviour.h"
#include "gameplay/modes/BoosterID.h"
#include "gameplay/run/RunMode.h"

namespace engine {
class Asset;
}

namespace flipride {

class BoosterSettings;
class IBoosterCards;
class RunState;

// The payload of the booster-changed event.
struct BoosterActive {
  BoosterID boosterID = BoosterID::Invalid;
  bool active = false;
};

using BoosterEvent = ZK::EventActionOf<BoosterActive>;

// Switches the boosters the player holds on when a run's chunks are set up
// (before the first chunk process runs), lets the booster selector and the
// revive flow toggle them, and consumes the cards whose time has run out at
// every run start and finish. Ownership and timing live in the booster
// cards (IBoosterCards), never here; the active list holds one run's
// boosters from its chunk set-up to its finish.
class BoosterManager : public OrderedBehaviour, public ZK::SingletonInstance<BoosterManager> {
 public:
  // Raised when a toggle switches a booster on or off.
  static inline BoosterEvent OnBoosterChanged;

  engine::Ref<flipride::RunState> runState;
  // The settings root's booster settings, taken at Initialize (a preset
  // one stays when the root names none).
  engine::Ref<BoosterSettings> settings;
  // Every booster but Invalid, in the enumeration's order.
  std::vector<BoosterID> allValidIDs;
  std::vector<BoosterID> currentlyActiveBoosters;
  // Switched on automatically at the start of the current or last run.
  std::vector<BoosterID> lastRunBoosters;

  template <class V>
  void Fields(V& v) {
    constexpr auto runtime = engine::FieldFlags::NoConfig | engine::FieldFlags::NoCopy;
    v("runState", runState);
    v("settings", settings, runtime);
    v("allValidIDs", allValidIDs, runtime);
    v("currentlyActiveBoosters", currentlyActiveBoosters, runtime);
    v("lastRunBoosters", lastRunBoosters, runtime);
  }

  void Initialize() override;
  void OnDestroy() override;

  bool IsBoosterActive(BoosterID booster) const;
  // Off when on; else on when the player holds the booster. The answer is
  // whether it is on now.
  bool ToggleBooster(BoosterID booster);
  // As ToggleBooster, without asking whether the player holds it.
  bool ToggleFreeBooster(BoosterID booster);
  std::uint64_t GetBoosterAmount(BoosterID booster) const;
  const engine::Asset* GetBoosterCardAsset(BoosterID booster) const;
  bool ConsumeBooster(BoosterID booster);
  // None without a run state or a mode.
  std::optional<std::vector<BoosterID>> GetCurrentAvailableBoosters() const;
  // The first entry for `runMode`; none when no entry has it.
  std::optional<std::vector<BoosterID>> GetAvailableBoosters(RunMode runMode) const;
  std::vector<BoosterID> GetLastRunBoosters() const { return lastRunBoosters; }

  void OnRunStart();
  void OnRunFinished();
  // Consumes every held card whose time has run out.
  void CheckConsumption();

 private:
  IBoosterCards* Cards() const;
  bool Toggle(BoosterID booster, bool needsCard);
  void Unsubscribe();

  engine::Ref<flipride::RunState> subscribed_;
};

}  // namespace flipride
