// The shipped game's compliments and perfect-landing markers are the
// toolkit's pooled floaters, tinted with the run mode's floater colours.
#include <gtest/gtest.h>

#include <vector>

#include "engine/object/GameObject.h"
#include "engine/ui/Text.h"
#include "gameplay/boot/Autoplay.h"
#include "gameplay/modes/BaseMode.h"
#include "gameplay/modes/IModeSettings.h"
#include "gameplay/player/JumpData.h"
#include "gameplay/run/RunState.h"
#include "gameplay/worlds/ModeVisualSettings.h"
#include "presentation/effects/TextFloater.h"
#include "services/ShippedGame.h"
#include "support/TempDataFolder.h"

namespace {

// Plays the shipped game up to its first run, turns autoplay off, paints the mode's floater
// gradient solid red and raises the run's jump event by hand, twice. Shown gathers the floaters
// found at that moment as Refs. The first landing's list is therefore checked for colour, then for
// having gone inactive, and is finally compared with what the second landing shows.
std::vector<engine::Ref<flipride::TextFloater>> Shown() {
  std::vector<engine::Ref<flipride::TextFloater>> shown;
  for (flipride::TextFloater* floater : engine::FindObjectsOfType<flipride::TextFloater>()) shown.emplace_back(floater);
  return shown;
}

TEST(ComplimentFloatersTest, ALandingShowsPooledFloatersInTheModesColours) {
  testsupport::TempDataFolder folder{"compliments"};
  servicestest::ShippedGame game;
  ASSERT_TRUE(game.loaded());
  game.Start();
  ASSERT_TRUE(game.StepUntilWritten("run started (1)", 1, 60 * 600));
  // The bike stands still from here: only the landings below show texts.
  flipride::Autoplay::SetEnabled(false);
  flipride::RunState* run = game.runState();
  flipride::ModeVisualSettings* visuals = run->Mode()->Settings()->VisualSettings();
  ASSERT_NE(visuals, nullptr);
  const engine::Color red{1.0f, 0.0f, 0.0f, 1.0f};
  // Both colour keys are red, so wherever the gradient is sampled green and blue come out as
  // exactly 0. The second list holds the alpha keys, opaque at both ends.
  visuals->floaterGradient.SetKeys({{red, 0.0f}, {red, 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}});
  // Texts left over from the ride must be gone first, or the count of two below would include
  // them.
  game.engine().StepSeconds(5.0);
  ASSERT_TRUE(Shown().empty());

  flipride::JumpData perfectFlip;
  perfectFlip.flips.forwardFlips = 1;
  perfectFlip.perfect = true;
  perfectFlip.airtime = 1.0f;
  run->jumpCompleted.Raise(perfectFlip);
  const std::vector<engine::Ref<flipride::TextFloater>> first = Shown();
  ASSERT_EQ(first.size(), 2u) << "the compliment and the perfect marker";
  for (const auto& floater : first) {
    const engine::Text* text = floater->gameObject()->GetComponent<engine::Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->color().g, 0.0f) << floater->name();
    EXPECT_EQ(text->color().b, 0.0f) << floater->name();
  }

  game.engine().StepSeconds(3.0);
  for (const auto& floater : first) {
    // The Ref must still point to a live object: a floater that was destroyed instead of switched
    // off fails here, before it is dereferenced.
    ASSERT_TRUE(floater) << "a finished floater goes back to its pool";
    EXPECT_FALSE(floater->gameObject()->activeSelf());
  }
  run->jumpCompleted.Raise(perfectFlip);
  const std::vector<engine::Ref<flipride::TextFloater>> second = Shown();
  ASSERT_EQ(second.size(), 2u);
  for (const auto& floater : second) {
    // Compares identity, not text, and accepts the two floaters in either order.
    EXPECT_TRUE(floater == first[0] || floater == first[1]) << "the next landing reuses them";
  }
}

}  // namespace
