// The menu is never seen without the game scene behind it: at start-up the
// splash hides it until the transition covers the view, and on the way back
// from a run the transition covers the view until both scenes are there.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "services/ShippedGame.h"
#include "support/TempDataFolder.h"

namespace {

// What the player sees of the menu this frame: "menu" when one of its
// canvases is drawn with neither the splash nor a full transition cover
// over it, "menu alone" when that happens without the game scene behind.
std::string MenuSeen() {
  int menuOrder = -1;
  int coverOrder = -1;
  for (const engine::Canvas* canvas : engine::FindObjectsOfType<engine::Canvas>()) {
    if (!canvas->isRootCanvas()) continue;
    const engine::GameObject* object = canvas->gameObject();
    if (object->scene().name() == "Menu") menuOrder = std::max(menuOrder, canvas->sortingOrder);
    const bool opaque = object->name() == "SplashCanvas" ||
                        (object->name() == "TransitionCover" && engine::CanvasGroup::EffectiveAlpha(*canvas) >= 1.0f);
    if (opaque) coverOrder = std::max(coverOrder, canvas->sortingOrder);
  }
  if (menuOrder < 0 || coverOrder > menuOrder) return "";
  return engine::SceneManager::IsLoaded("MainGame") ? "menu" : "menu alone";
}

TEST(MenuCoverTest, TheMenuIsNeverSeenWithoutTheGameSceneAtStartOrAfterARun) {
  testsupport::TempDataFolder folder{"menucover"};
  std::vector<long> alone;
  long frame = 0;
  servicestest::ShippedGame game;
  ASSERT_TRUE(game.loaded());
  game.Start();
  const bool back = game.engine().StepUntil(
      [&] {
        ++frame;
        if (MenuSeen() == "menu alone") alone.push_back(frame);
        return servicestest::ShippedGame::Count("scene loaded: MainGame | loaded: Menu, MainGame") >= 1;
      },
      60 * 600);
  ASSERT_TRUE(back) << "the menu never came back after the run";
  EXPECT_TRUE(alone.empty()) << alone.size() << " frames show the menu alone, the first at " << alone.front();
  EXPECT_TRUE(game.engine().StepUntil([] { return MenuSeen() == "menu"; }, 60))
      << "the cover never left the menu and the game scene";
}

}  // namespace
