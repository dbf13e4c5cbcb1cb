// The window's ad overlay: a cover over the whole screen with its texts, on
// a camera above the game's, closing by itself or, for a rewarded video, at
// a press.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "engine/input/TouchInput.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "services/AdsTestSupport.h"
#include "services/ads/AdOverlay.h"

namespace adstest {
namespace {

// Presents ads directly or through the SDK and reads the result from what the null render backend
// recorded. Time moves only by stepping the engine, so each duration is checked from just below
// and just above its limit.
class AdOverlayTest : public AdsTest {
 protected:
  AdOverlayTest() {
    // The game's own camera, under the overlay's.
    engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
  }

  // Commands recorded under the overlay's source name. An empty list means that nothing of the
  // overlay was drawn, which is how the tests see that it has gone.
  std::vector<const engine::DrawCommand*> OverlayCommands() const {
    return engine::RenderSystem::nullBackend().FindBySource("Ad Overlay");
  }

  flipride::AdOverlayPresenter presenter_;
};

// The ad is timed by stepped seconds: one frame and 2.5 s leave it open, and 0.6 s more passes the
// three seconds and closes it.
TEST_F(AdOverlayTest, AnInterstitialCoversTheScreenForThreeSecondsAndCloses) {
  std::optional<bool> closed;
  presenter_.Present(flipride::AdKind::Interstitial, "", [&](bool done) { closed = done; });
  engine_.StepFrame();
  const auto commands = OverlayCommands();
  ASSERT_FALSE(commands.empty());
  // The cover has to come first among the overlay's commands, because the texts are drawn over it.
  const engine::DrawCommand& cover = *commands.front();
  ASSERT_EQ(cover.kind, engine::DrawCommand::Kind::Geometry);
  float maxX = 0.0f, maxY = 0.0f;
  for (const auto& v : cover.vertices) {
    maxX = std::max(maxX, v.position.x);
    maxY = std::max(maxY, v.position.y);
  }
  EXPECT_FLOAT_EQ(maxX, static_cast<float>(engine::Screen::width()));
  EXPECT_FLOAT_EQ(maxY, static_cast<float>(engine::Screen::height()));
  // Full alpha: the game must not show through the cover.
  EXPECT_FLOAT_EQ(cover.color.a, 1.0f);
  const auto& last = engine::RenderSystem::nullBackend().lastFrame();
  EXPECT_EQ(last.back().sourceName, "Ad Overlay") << "drawn after everything else";
  std::vector<std::string> texts;
  for (const auto* c : commands) {
    if (c->kind == engine::DrawCommand::Kind::Text) texts.push_back(c->text);
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"Advertisement", "Closes in 3 s"}));

  // The same press ends a rewarded video, so this shows that the ad kind decides whether a press
  // counts.
  engine::TouchInput::Push({engine::TouchEvent::Type::Down, 0, {10.0f, 10.0f}});
  engine_.StepSeconds(2.5);
  EXPECT_FALSE(closed.has_value()) << "an interstitial cannot be skipped";
  engine_.StepSeconds(0.6);
  EXPECT_EQ(closed, std::optional<bool>(true));
  // The check reads drawn output, so one more frame has to be drawn after the close.
  engine_.StepFrame();
  EXPECT_TRUE(OverlayCommands().empty());
}

// Both endings answer true: the press after one second and the full run, where 9.9 s is still open
// and 10.1 s is past the end.
TEST_F(AdOverlayTest, ARewardedVideoRunsTenSecondsOrEndsWatchedAtAPress) {
  std::optional<bool> closed;
  presenter_.Present(flipride::AdKind::Rewarded, "Shop", [&](bool done) { closed = done; });
  engine_.StepSeconds(1.0);
  EXPECT_FALSE(closed.has_value());
  engine::TouchInput::Push({engine::TouchEvent::Type::Down, 0, {10.0f, 10.0f}});
  engine_.StepFrame();
  EXPECT_EQ(closed, std::optional<bool>(true));

  // Clears the first answer; otherwise the second video would seem closed from the beginning.
  closed.reset();
  presenter_.Present(flipride::AdKind::Rewarded, "Shop", [&](bool done) { closed = done; });
  engine_.StepSeconds(9.9);
  EXPECT_FALSE(closed.has_value());
  engine_.StepSeconds(0.2);
  EXPECT_EQ(closed, std::optional<bool>(true));
}

// With a presenter set, the SDK's answer waits for the overlay's own three seconds instead of
// coming on the next frame, and the impression still records its revenue once.
TEST_F(AdOverlayTest, WithTheOverlayTheSdkShowsTheAdToAPersonInsteadOfTheScript) {
  StartCore();
  Sdk().SetPresenter(std::make_shared<flipride::AdOverlayPresenter>());
  Sdk().QueueRewardedOutcomes({flipride::RewardedOutcome::ClosedEarly});
  std::optional<bool> shown;
  Sdk().ShowInterstitial(std::nullopt, [&](bool s) { shown = s; });
  engine_.StepFrame();
  EXPECT_FALSE(OverlayCommands().empty());
  engine_.StepSeconds(3.1);
  EXPECT_EQ(shown, std::optional<bool>(true));
  EXPECT_EQ(Sdk().recorder().Count("revenue"), 1u);
}

}  // namespace
}  // namespace adstest
