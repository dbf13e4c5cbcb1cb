/*
 * Keeps the list of boosters switched on for a run and ties it to the run state's events. Chunk
 * set-up first consumes cards whose time is up and then switches on what is still held; the finish
 * empties the list and checks the cards again. Counts and times are asked of the current
 * IBoosterCards port on each call, so without a port nothing counts as held and just the free
 * toggle can switch a booster on.
 */
#include "gameplay/modes/BoosterManager.h"

#include <algorithm>

#include "core/collections/SettingsContainer.h"
#include "gameplay/modes/BaseMode.h"
#include "gameplay/modes/BoosterSettings.h"
#include "gameplay/run/RunState.h"
#include "gameplay/run/ports/CardPorts.h"
#include "gameplay/run/ports/Port.h"

namespace flipride {

void BoosterManager::Initialize() {
  SetInstance(this);
  if (const ZK::SettingsContainer* root = ZK::SettingsContainer::Instance()) {
    if (auto* configured = ZK::SettingsContainer::Get<BoosterSettings>(root->boosterSettings)) settings = configured;
  }
  // Dropping the earlier subscription first keeps a repeated Initialize from listening twice.
  // subscribed_ then remembers the run state listened to, so the removal still finds it if
  // runState is set to another.
  Unsubscribe();
  if (RunState* state = runState.Get()) {
    state->initializeChunks.AddListener({this, &BoosterManager::OnRunStart});
    state->runFinished.AddListener({this, &BoosterManager::OnRunFinished});
    subscribed_ = state;
  }
  allValidIDs.clear();
  for (const auto& entry : engine::EnumNames<BoosterID>().entries) {
    if (entry.value != BoosterID::Invalid) allValidIDs.push_back(entry.value);
  }
}

void BoosterManager::Unsubscribe() {
  if (RunState* state = subscribed_.Get()) {
    state->initializeChunks.RemoveListener({this, &BoosterManager::OnRunStart});
    state->runFinished.RemoveListener({this, &BoosterManager::OnRunFinished});
  }
  subscribed_ = nullptr;
}

void BoosterManager::OnDestroy() {
  Unsubscribe();
  ReleaseInstance(this);
}

IBoosterCards* BoosterManager::Cards() const { return Port<IBoosterCards>::Current(); }

bool BoosterManager::IsBoosterActive(BoosterID booster) const {
  return std::find(currentlyActiveBoosters.begin(), currentlyActiveBoosters.end(), booster) !=
         currentlyActiveBoosters.end();
}

bool BoosterManager::ToggleBooster(BoosterID booster) { return Toggle(booster, true); }

bool BoosterManager::ToggleFreeBooster(BoosterID booster) { return Toggle(booster, false); }

// A booster that is on goes off whatever needsCard says; the card check applies to switching on.
// The list changes before the event is raised, so a listener that asks IsBoosterActive sees the
// new state. A refused toggle raises nothing.
bool BoosterManager::Toggle(BoosterID booster, bool needsCard) {
  auto it = std::find(currentlyActiveBoosters.begin(), currentlyActiveBoosters.end(), booster);
  if (it != currentlyActiveBoosters.end()) {
    currentlyActiveBoosters.erase(it);
    OnBoosterChanged.Raise(BoosterActive{booster, false});
    return false;
  }
  if (needsCard && GetBoosterAmount(booster) == 0) return false;
  currentlyActiveBoosters.push_back(booster);
  OnBoosterChanged.Raise(BoosterActive{booster, true});
  return true;
}

std::uint64_t BoosterManager::GetBoosterAmount(BoosterID booster) const {
  const IBoosterCards* cards = Cards();
  return cards ? cards->Total(booster) : 0;
}

const engine::Asset* BoosterManager::GetBoosterCardAsset(BoosterID booster) const {
  const IBoosterCards* cards = Cards();
  return cards ? cards->CardAsset(booster) : nullptr;
}

bool BoosterManager::ConsumeBooster(BoosterID booster) {
  IBoosterCards* cards = Cards();
  return cards != nullptr && cards->ConsumeCard(booster);
}

std::optional<std::vector<BoosterID>> BoosterManager::GetCurrentAvailableBoosters() const {
  const RunState* state = runState.Get();
  const std::shared_ptr<BaseMode> mode = state ? state->Mode() : nullptr;
  if (!mode) return std::nullopt;
  return GetAvailableBoosters(mode->GetRunMode());
}

std::optional<std::vector<BoosterID>> BoosterManager::GetAvailableBoosters(RunMode runMode) const {
  const BoosterSettings* configured = settings.Get();
  if (!configured) return std::nullopt;
  for (const RunBoosters& entry : configured->boostersPerRunmode) {
    if (entry.mode == runMode) return entry.boosterIDs;
  }
  return std::nullopt;
}

void BoosterManager::CheckConsumption() {
  IBoosterCards* cards = Cards();
  if (!cards) return;
  for (BoosterID booster : allValidIDs) {
    if (cards->Total(booster) > 0 && cards->BoosterTimeLeft(booster) <= ZK::TimeSpan::Zero) {
      cards->ConsumeCard(booster);
    }
  }
}

void BoosterManager::OnRunStart() {
  CheckConsumption();
  lastRunBoosters.clear();
  for (BoosterID booster : allValidIDs) {
    // The active check comes first because ToggleBooster would switch off a booster that is
    // already on. Such a booster stays on but is not entered in lastRunBoosters.
    if (!IsBoosterActive(booster) && ToggleBooster(booster)) lastRunBoosters.push_back(booster);
  }
}

void BoosterManager::OnRunFinished() {
  // Cleared directly, so OnBoosterChanged is not raised for boosters that end with the run.
  // lastRunBoosters stays readable until the next chunk set-up.
  currentlyActiveBoosters.clear();
  CheckConsumption();
}

}  // namespace flipride
