#pragma once

#include "progression/rank/RankPorts.h"

namespace flipride {

// The main menu until the menu's screens exist: it is up while "Menu" is the
// active scene, and shown rewards are logged ("Reward shown: <id> x<amount>")
// instead of flying to counters.
class StandInRankMenu : public IRankMenu {
 public:
  static constexpr const char* MENU_SCENE = "Menu";
  static constexpr const char* CATEGORY = "RankMenu";

  bool MenuExists() const override;
  void SpawnReward(const DirectedRewards& rewards) override;
};

}  // namespace flipride
