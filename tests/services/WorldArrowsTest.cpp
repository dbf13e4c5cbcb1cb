// The shipped home page's world arrows, tapped as a player taps them: a
// locked world shows its name and cannot be chosen; an unlocked one brings
// the menu back in that world, with the endless run behind it on that
// world's road.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "engine/asset/AssetDatabase.h"
#include "engine/input/ScriptedTouchSource.h"
#include "engine/input/TouchInput.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Localize.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "gameplay/boot/Autoplay.h"
#include "gameplay/boot/SceneSwitcher.h"
#include "gameplay/modes/BaseMode.h"
#include "gameplay/player/BikeAutoplay.h"
#include "gameplay/modes/StandInPlayButton.h"
#include "gameplay/modes/StandInWorldArrows.h"
#include "gameplay/run/RunState.h"
#include "gameplay/worlds/WorldManager.h"
#include "gameplay/worlds/WorldSavedData.h"
#include "services/ShippedGame.h"
#include "services/menu/UI_PromoOverlay.h"
#include "support/TempDataFolder.h"

namespace {

using flipride::StandInWorldArrows;

class WorldArrowsTest : public ::testing::Test {
 protected:
  void TearDown() override {
    engine::TouchInput::RemoveSource(touch_);
    flipride::StandInPlayButton::SetNextRun({});
  }

  static StandInWorldArrows* Arrows() {
    auto found = engine::FindObjectsOfType<StandInWorldArrows>(false);
    return found.empty() ? nullptr : found.front();
  }
  // The home page is up, its arrows shown, the flow idle and the menu's
  // pop-ups answered (by the autoplay). The autoplay's press of the play
  // button starts nothing.
  static bool StepUntilHomeIsUp(servicestest::ShippedGame& game) {
    flipride::StandInPlayButton::SetNextRun([](flipride::SceneSwitcher&) {});
    return game.engine().StepUntil(
        [] {
          flipride::SceneSwitcher* switcher = flipride::SceneSwitcher::Instance();
          return Arrows() != nullptr && switcher && switcher->IsIdle() && flipride::WorldManager::Instance() &&
                 !flipride::StandInPlayButton::HasNextRun() &&
                 engine::FindObjectsOfType<flipride::UI_PromoOverlay>(false).empty();
        },
        60 * 60);
  }
  void Tap(servicestest::ShippedGame& game, engine::Button* button) {
    ASSERT_NE(button, nullptr);
    engine::UISystem::UpdateLayouts();
    std::array<engine::Vector3, 4> corners;
    button->GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
    const engine::Vector2 at{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    touch_->Press(at);
    game.engine().StepFrames(3);
    touch_->Release();
    game.engine().StepFrames(2);
  }
  static std::string Label(const engine::Ref<engine::Localize>& label) {
    const auto* text = label ? label->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : std::string("(no text)");
  }

  testsupport::TempDataFolder folder_{"worldarrows"};
  std::shared_ptr<engine::ScriptedTouchSource> touch_ = std::make_shared<engine::ScriptedTouchSource>();
};

TEST_F(WorldArrowsTest, ALockedWorldCannotBeChosenAndAnUnlockedOneBringsTheMenuBackInIt) {
  servicestest::ShippedGame game;
  ASSERT_TRUE(game.loaded());
  engine::TouchInput::AddSource(touch_);
  game.Start();
  ASSERT_TRUE(StepUntilHomeIsUp(game));
  // The autoplay's finger on the bike behind the menu is the mouse's: it
  // goes, so that the taps are the only finger.
  flipride::Autoplay::SetEnabled(false);
  for (auto* finger : engine::FindObjectsOfType<flipride::BikeAutoplay>(false)) engine::Object::Destroy(finger);
  game.engine().StepFrames(5);
  StandInWorldArrows* arrows = Arrows();
  flipride::WorldManager* worlds = flipride::WorldManager::Instance();
  ASSERT_EQ(worlds->CurrentWorldIndex(), 0);
  EXPECT_FALSE(arrows->previousButton->gameObject()->activeSelf()) << "no world before world 0";
  ASSERT_TRUE(arrows->nextButton->gameObject()->activeSelf());
  EXPECT_EQ(Label(arrows->nextLabel), "<size=75%>Locked</size>\nNeon Marsh");
  EXPECT_FALSE(arrows->nextButton->IsInteractable());

  Tap(game, arrows->nextButton.Get());
  game.engine().StepFrames(30);
  EXPECT_EQ(worlds->CurrentWorldIndex(), 0) << "a locked world was chosen";

  auto* saved = engine::AssetDatabase::Main().Find<flipride::WorldSavedData>(flipride::WorldSavedData::KEY);
  ASSERT_NE(saved, nullptr);
  saved->SetHighestUnlockedWorld(1);
  arrows->Refresh();
  game.engine().StepFrames(2);
  EXPECT_EQ(Label(arrows->nextLabel), "Neon Marsh >");
  ASSERT_TRUE(arrows->nextButton->IsInteractable());
  Tap(game, arrows->nextButton.Get());

  game.engine().StepFrames(10);
  flipride::Autoplay::SetEnabled(true);
  ASSERT_TRUE(StepUntilHomeIsUp(game));
  worlds = flipride::WorldManager::Instance();
  arrows = Arrows();
  EXPECT_EQ(worlds->CurrentWorldIndex(), 1);
  EXPECT_EQ(saved->SelectedWorld(), 1);
  EXPECT_EQ(Label(arrows->previousLabel), "< Sunrise Valley");
  EXPECT_EQ(Label(arrows->nextLabel), "<size=75%>Locked</size>\nViolet Canyon");
  const std::shared_ptr<flipride::BaseMode> mode = game.runState()->Mode();
  ASSERT_NE(mode, nullptr);
  EXPECT_EQ(mode->UniqueName(), "Endless_World1") << "the run behind the menu is in the old world";
}

}  // namespace
