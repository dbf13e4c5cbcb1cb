/*
 * Counts progress that comes from ownership and economy events rather than from driving. The
 * vehicle kind polls the card collection and publishes an absolute count, while the lootbox and
 * cosmetics kinds turn each event into one step through the shared meta base. Their hook and
 * unhook calls mirror each other around the base calls.
 */
#include "progression/challenges/OtherChallengeKinds.h"

#include <stdexcept>

#include "core/log/DevLog.h"
#include "economy/cards/GameCardService.h"
#include "economy/cards/VehicleCards.h"
#include "gameplay/run/GameManager.h"
#include "gameplay/run/RunState.h"
#include "progression/challenges/ChallengePorts.h"

namespace flipride {

// ---- UnlockVehicleChallenge ----

void UnlockVehicleChallenge::HookListeners() {
  if (Setup() != ChallengeSetupType::X) {
    ZK::DevLog::LogError(LOG_CATEGORY, "Invalid ChallengeSetupType in {0}", SaveName());
    // Leaving here means no loop starts, so a challenge with another setup makes no progress.
    return;
  }
  SetChallengeGoal(0, ObjectiveData().x);
  // Zero lets the first poll publish vehicles that were already unlocked before hooking.
  carsUnlocked_ = 0;
  updateLoop_.Stop();
  updateLoop_.Start(UpdateLoop());
}

void UnlockVehicleChallenge::UnhookListeners() { updateLoop_.Stop(); }

std::int32_t UnlockVehicleChallenge::CountUnlockedVehicles() const {
  const VehicleCardCollection* vehicles = VehicleCardCollection::Instance();
  if (!vehicles) return 0;
  if (countAllWorlds) return static_cast<std::int32_t>(vehicles->GetAllUsableCards().size());
  // A timed challenge counts in its own configured world; others follow the world the player is
  // in.
  return vehicles->GetTypesUnlockedInWorld(IsTimedChallenge() ? WorldIndex() : CurrentWorld());
}

void UnlockVehicleChallenge::Check() {
  const std::int32_t count = CountUnlockedVehicles();
  // The highest count seen is kept. Polls of 4, 3 and 5 publish 4 and then 5, so switching to a
  // world with fewer vehicles does not lower the progress.
  if (count <= carsUnlocked_) return;
  SetCurrentValue(count);
  carsUnlocked_ = count;
  TryComplete();
}

engine::Routine UnlockVehicleChallenge::UpdateLoop() {
  while (true) {
    const RunState* run = runState();
    if (!GameManager::Instance() || !run) {
      // Each branch awaits something, since a pass without a wait would never give control back.
      co_await engine::NextFrame{};
    } else if (run->IsRunning()) {
      co_await engine::WaitForSeconds{1.0f};
    } else {
      Check();
      co_await engine::WaitForSeconds{0.25f};
    }
  }
}

// ---- meta kinds ----

void OpenLootboxChallenge::HookListeners() {
  // The base resets goal and steps first, so events are counted on top of a fresh start.
  MetaChallenge::HookListeners();
  MetaChallengeSignals::LootboxOpened.AddListener({this, &OpenLootboxChallenge::OnLootboxOpened});
}

void OpenLootboxChallenge::UnhookListeners() {
  MetaChallengeSignals::LootboxOpened.RemoveListener({this, &OpenLootboxChallenge::OnLootboxOpened});
  MetaChallenge::UnhookListeners();
}

void UpgradeCosmeticsChallenge::HookListeners() {
  MetaChallenge::HookListeners();
  if (GameCardService* cards = GameCardService::Instance()) {
    cards->onCosmeticCardRankUpgraded.AddListener({this, &UpgradeCosmeticsChallenge::OnCosmeticUpgraded});
  }
}

void UpgradeCosmeticsChallenge::UnhookListeners() {
  // The service is looked up again here and may be absent by now, in which case there is nothing
  // to detach from.
  if (GameCardService* cards = GameCardService::Instance()) {
    cards->onCosmeticCardRankUpgraded.RemoveListener({this, &UpgradeCosmeticsChallenge::OnCosmeticUpgraded});
  }
  MetaChallenge::UnhookListeners();
}

// ---- ExampleChallenge ----

void ExampleChallenge::OnInitialize() { throw std::logic_error("ExampleChallenge.OnInitialize is not implemented"); }
void ExampleChallenge::HookListeners() { throw std::logic_error("ExampleChallenge.HookListeners is not implemented"); }
void ExampleChallenge::UnhookListeners() {
  throw std::logic_error("ExampleChallenge.UnhookListeners is not implemented");
}

}  // namespace flipride
