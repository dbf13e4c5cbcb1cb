#pragma once

#include <cstdint>
#include <string>

#include "core/events/EventAction.h"
#include "engine/asset/Fields.h"

namespace engine {
class Transform;
}

namespace flipride {

class RewardDefinition;

// The menu pages an announcement can send the player to.
enum class RedirectPages : std::int32_t { SHOP = 0, COLLECTION = 1, EVENT = 2, RANK = 3 };
ENGINE_ENUM_NAMES(RedirectPages, SHOP, COLLECTION, EVENT, RANK)

// What the notifications, cross-promotion, announcements and store review
// ask of the main menu and of the screens around it: whether it is idle,
// where popups go, which page shows, page changes and redirects, and the
// reward particles of a grant. Installed by the menu scene while it exists
// (Port<IPromoMenu>); absent means there is no menu now.
class IPromoMenu {
 public:
  virtual ~IPromoMenu() = default;

  // A page is busy.
  virtual bool IsBusy() const = 0;
  // The parent of popups.
  virtual engine::Transform* popupTransform() const = 0;
  // 0 is the home page; -1 none.
  virtual std::int32_t currentMenuPageIndex() const = 0;
  // Raised with the new page index.
  virtual ZK::EventActionOf<std::int32_t>& OnMenuPageSwitch() = 0;
  // Opens the page (RANK: the rank reward track).
  virtual void OpenRedirectPage(RedirectPages page) = 0;
  // Back to the menu in that world (an announcement's world redirect);
  // ignored while a scene transition runs.
  virtual void ReloadWorldChange(std::int32_t worldIndex) = 0;
  // Flies the reward's particles from the middle of the menu to its counter.
  virtual void SpawnShopReward(const RewardDefinition& reward) = 0;

  // The rest of "nothing else of importance shows": each false by default
  // until the screen that knows exists.
  virtual bool AreAnyParticleInstancesActive() const { return false; }
  virtual bool HasChallengesToClaim() const { return false; }
  virtual bool IsRankUpPopupOpenOrActive() const { return false; }
  virtual bool IsRewardTrackOpen() const { return false; }
  virtual bool HasUnclaimedRankReward() const { return false; }
  virtual bool HasLootboxToOpen() const { return false; }
  virtual bool IsTutorialActive() const { return false; }
  virtual bool IsRankUpPopupTutorialFinished() const { return true; }
  // The transition screen's settings name a target world that is locked.
  virtual bool IsTransitionTargetWorldLocked() const { return false; }
};

}  // namespace flipride
