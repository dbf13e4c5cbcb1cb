/*
 * Wires up a reward-card port, a version-change function pointer and a forward from the lootbox
 * service's opened event to a challenge signal. The first two are set at once, while the forward
 * waits for the core's OnInitialized event. From then on attaching and rearming take turns: a
 * start attaches the forward and hooks the shutdown, and the shutdown removes both and hooks the
 * next start.
 */
#include "app/RewardConnections.h"

#include "core/lifecycle/Core.h"
#include "core/util/Port.h"
#include "economy/lootboxes/LootboxService.h"
#include "progression/challenges/ChallengePorts.h"
#include "progression/challenges/ChallengesSavedData.h"
#include "progression/upgrade/AppVersionChange.h"
#include "progression/upgrade/RankRewardKinds.h"

namespace flipride {

namespace {

using ZK::LootBoxing::LootboxService;

// Built on the first call and the same object ever after, so Uninstall is given the very pointer
// that Install was.
RewardAssetUnlockRandomCardResult& UnlockResult() {
  static RewardAssetUnlockRandomCardResult result;
  return result;
}

void RaiseLootboxOpened() { MetaChallengeSignals::LootboxOpened.Raise(); }
void AttachToLootboxService();
void RearmForNextStart();

const ZK::Callback<> kLootboxOpened{&RaiseLootboxOpened};
const ZK::Callback<> kAttach{&AttachToLootboxService};
const ZK::Callback<> kRearm{&RearmForNextStart};

void DetachFromLootboxService() {
  if (LootboxService* service = LootboxService::Instance()) service->OnLootboxOpened.RemoveListener(kLootboxOpened);
}

// The lootbox service lives from the core's start to its shutdown, so the
// forward is attached at every start and taken off at every shutdown.
void AttachToLootboxService() {
  // Removing before adding leaves a single listener however often this runs, so one opened lootbox
  // is not counted twice.
  DetachFromLootboxService();
  if (LootboxService* service = LootboxService::Instance()) service->OnLootboxOpened.AddListener(kLootboxOpened);
  if (ZK::Core* core = ZK::Core::Instance()) {
    core->OnShutdown.RemoveListener(kRearm);
    core->OnShutdown.AddListener(kRearm);
  }
}

void RearmForNextStart() {
  DetachFromLootboxService();
  if (ZK::Core* core = ZK::Core::Instance()) core->OnShutdown.RemoveListener(kRearm);
  ZK::Core::OnInitialized.RemoveListener(kAttach);
  ZK::Core::OnInitialized.AddListener(kAttach);
}

bool AppWasUpdated() { return AppVersionChange::HasChanged(); }

}  // namespace

void ConnectRewards() {
  Port<IUnlockRandomCardResult>::Install(&UnlockResult());
  ChallengesSavedData::appVersionChanged = &AppWasUpdated;
  ZK::Core::OnInitialized.RemoveListener(kAttach);
  ZK::Core::OnInitialized.AddListener(kAttach);
}

void DisconnectRewards() {
  Port<IUnlockRandomCardResult>::Uninstall(&UnlockResult());
  ChallengesSavedData::appVersionChanged = nullptr;
  ZK::Core::OnInitialized.RemoveListener(kAttach);
  DetachFromLootboxService();
  // If this listener stayed, a shutdown after disconnecting would run RearmForNextStart and hook
  // the forward up again.
  if (ZK::Core* core = ZK::Core::Instance()) core->OnShutdown.RemoveListener(kRearm);
}

}  // namespace flipride
