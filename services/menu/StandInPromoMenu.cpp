/*
 * Answers the promotions' questions by asking the running services at the moment of each call; a
 * service that is absent counts as "no", or leaves the request undone. Page requests are logged
 * and remembered in order, while a page switch is stored and then announced to its listeners.
 * OnEnable and OnDisable decide when the port leads here.
 */
#include "services/menu/StandInPromoMenu.h"

#include "core/log/DevLog.h"
#include "economy/lootboxes/LootboxService.h"
#include "economy/rewards/RewardDefinition.h"
#include "engine/object/Transform.h"
#include "gameplay/boot/SceneSwitcher.h"
#include "gameplay/run/ports/Port.h"
#include "gameplay/run/ports/TutorialsPorts.h"
#include "progression/challenges/ChallengeManager.h"
#include "progression/rank/PlayerRankManager.h"

namespace flipride {

void StandInPromoMenu::OnEnable() { Port<IPromoMenu>::Install(this); }

void StandInPromoMenu::OnDisable() { Port<IPromoMenu>::Uninstall(this); }

// Falls back to this object's own transform while popupParent resolves to null.
engine::Transform* StandInPromoMenu::popupTransform() const {
  engine::Transform* parent = popupParent.Get();
  return parent ? parent : transform();
}

// The list only grows here, duplicates included, and redirects() hands it out by reference.
void StandInPromoMenu::OpenRedirectPage(RedirectPages page) {
  redirects_.push_back(page);
  ZK::DevLog::Log(CATEGORY, "Page requested: {0}", static_cast<std::int32_t>(page));
}

void StandInPromoMenu::ReloadWorldChange(std::int32_t worldIndex) {
  if (SceneSwitcher* switcher = SceneSwitcher::Instance()) switcher->ReloadWorldChange(worldIndex);
}

void StandInPromoMenu::SpawnShopReward(const RewardDefinition& reward) {
  ZK::DevLog::Log(CATEGORY, "Reward particles: {0} x{1}", reward.ID(), reward.amount);
}

bool StandInPromoMenu::IsTutorialActive() const {
  const ITutorialService* tutorials = Port<ITutorialService>::Current();
  return tutorials && tutorials->IsFirstRunTutorialActive();
}

bool StandInPromoMenu::HasChallengesToClaim() const {
  const ChallengeManager* challenges = ChallengeManager::Instance();
  return challenges && challenges->HasChallengesToClaim();
}

bool StandInPromoMenu::HasUnclaimedRankReward() const {
  const PlayerRankManager* rank = PlayerRankManager::Instance();
  return rank && rank->HasUnclaimedReward();
}

bool StandInPromoMenu::HasLootboxToOpen() const {
  const ZK::LootBoxing::LootboxService* lootboxes = ZK::LootBoxing::LootboxService::Instance();
  return lootboxes && lootboxes->HasLootboxToOpen();
}

// The index is stored before the event is raised, so a listener that asks currentMenuPageIndex
// already gets the new page. Switching to the current page raises it again.
void StandInPromoMenu::SwitchPage(std::int32_t index) {
  pageIndex_ = index;
  pageSwitch_.Raise(index);
}

}  // namespace flipride
