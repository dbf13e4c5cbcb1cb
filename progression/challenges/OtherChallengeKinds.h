#pragma once

#include <cstdint>

#include "gameplay/modes/PersistentRoutine.h"
#include "progression/challenges/GameChallenge.h"

namespace flipride {

// The number of unlocked vehicles (absolute, not since the start), polled
// every 0.25 s outside runs and every 1 s during them. Only X objectives.
class UnlockVehicleChallenge : public GameChallenge {
 public:
  bool countAllWorlds = false;

  template <class V>
  void Fields(V& v) {
    GameChallenge::Fields(v);
    v("countAllWorlds", countAllWorlds);
  }

  bool CanTriggerRevive() const override { return false; }
  void HookListeners() override;
  void UnhookListeners() override;
  std::int32_t CountUnlockedVehicles() const;
  // One poll outside a run.
  void Check();

 private:
  engine::Routine UpdateLoop();
  std::int32_t carsUnlocked_ = 0;
  PersistentRoutine updateLoop_;
};

// Lootboxes opened.
class OpenLootboxChallenge : public MetaChallenge {
 public:
  template <class V>
  void Fields(V& v) {
    MetaChallenge::Fields(v);
  }
  void HookListeners() override;
  void UnhookListeners() override;
  void MetaChallengeUpdate() override {}

 private:
  void OnLootboxOpened() { CountEvent(); }
};

// Cosmetic card ranks gained.
class UpgradeCosmeticsChallenge : public MetaChallenge {
 public:
  template <class V>
  void Fields(V& v) {
    MetaChallenge::Fields(v);
  }
  void HookListeners() override;
  void UnhookListeners() override;
  void MetaChallengeUpdate() override {}

 private:
  void OnCosmeticUpgraded() { CountEvent(); }
};

// The template of a new kind; using it as content fails.
class ExampleChallenge : public GameChallenge {
 public:
  template <class V>
  void Fields(V& v) {
    GameChallenge::Fields(v);
  }
  bool CanTriggerRevive() const override { return true; }
  void OnInitialize() override;
  void HookListeners() override;
  void UnhookListeners() override;
};

}  // namespace flipride
