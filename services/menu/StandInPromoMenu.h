#pragma once

#include <cstdint>
#include <vector>

#include "core/events/EventAction.h"
#include "engine/asset/Fields.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "services/menu/PromoMenuPorts.h"

namespace flipride {

// The main menu as the promotions see it until the menu's pages exist: one
// home page that is never busy, popups under `popupParent`, redirects and
// reward particles only logged (category "MainMenuManager"). The tutorial
// and the scene flow are asked through their own ports; waiting lootboxes,
// claimable challenges and unpresented rank-ups are the answers of the
// lootbox service, the challenge manager and the rank manager that run now.
// Installed while it is enabled.
class StandInPromoMenu : public engine::Component, public IPromoMenu {
 public:
  static constexpr const char* CATEGORY = "MainMenuManager";
  engine::Ref<engine::Transform> popupParent;

  template <class V>
  void Fields(V& v) {
    v("popupParent", popupParent);
  }

  StandInPromoMenu() = default;
  StandInPromoMenu(const StandInPromoMenu& other) : engine::Component(other), popupParent(other.popupParent) {}

  void OnEnable() override;
  void OnDisable() override;

  bool IsBusy() const override { return false; }
  engine::Transform* popupTransform() const override;
  std::int32_t currentMenuPageIndex() const override { return pageIndex_; }
  ZK::EventActionOf<std::int32_t>& OnMenuPageSwitch() override { return pageSwitch_; }
  void OpenRedirectPage(RedirectPages page) override;
  void ReloadWorldChange(std::int32_t worldIndex) override;
  void SpawnShopReward(const RewardDefinition& reward) override;
  bool IsTutorialActive() const override;
  bool HasChallengesToClaim() const override;
  bool HasUnclaimedRankReward() const override;
  bool HasLootboxToOpen() const override;

  // Switches to a page (tests; the stand-in has only the home page to show).
  void SwitchPage(std::int32_t index);
  const std::vector<RedirectPages>& redirects() const { return redirects_; }

 private:
  std::int32_t pageIndex_ = 0;
  ZK::EventActionOf<std::int32_t> pageSwitch_;
  std::vector<RedirectPages> redirects_;
};

}  // namespace flipride
