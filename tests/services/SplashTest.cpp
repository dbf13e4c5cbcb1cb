// The shipped splash scene on the null renderer: what its loading bar draws
// while the boot runs, and the boot's GPU check measuring the presents.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/log/DevLog.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Text.h"
#include "gameplay/boot/GameInitializer.h"
#include "gameplay/boot/LoadingBar.h"
#include "services/ShippedGame.h"
#include "support/TempDataFolder.h"

namespace {

using engine::DrawCommand;

// The limits start inverted, so the first vertex replaces both. With no vertex at all the width
// stays hugely negative, which the greater-than-zero assertions report as nothing drawn.
struct Span {
  float min = 1e9f;
  float max = -1e9f;
  float width() const { return max - min; }
};

Span HorizontalSpan(const std::vector<const DrawCommand*>& commands) {
  Span s;
  for (const DrawCommand* c : commands) {
    for (const engine::DrawVertex& v : c->vertices) {
      s.min = std::min(s.min, v.position.x);
      s.max = std::max(s.max, v.position.x);
    }
  }
  return s;
}

// Keeps the text commands of a source in drawing order. Comparing the result with a one-element
// list also proves that the text was drawn exactly once.
std::vector<std::string> TextsOf(const engine::NullRenderBackend& frame, const std::string& source) {
  std::vector<std::string> texts;
  for (const DrawCommand* c : frame.FindBySource(source)) {
    if (c->kind == DrawCommand::Kind::Text) texts.push_back(c->text);
  }
  return texts;
}

class SplashTest : public ::testing::Test {
 protected:
  // As a fixture member it exists before the game a test creates and outlives it.
  testsupport::TempDataFolder folder_{"splash"};
};

TEST_F(SplashTest, TheLoadingBarDrawsItsFillPercentageAndVersion) {
  engine::PlayerPrefs::SetInt(flipride::GameInitializer::SLOW_PRESENT_FRAME_KEY, 0);  // no GPU check holding the bar
  servicestest::ShippedGame game;
  ASSERT_TRUE(game.loaded());
  game.Start();
  // Far enough for the percentage to have left 0%, yet early enough that the splash's bar still
  // exists, as the assertions below require.
  game.engine().StepFrames(40);
  const auto bars = engine::FindObjectsOfType<flipride::LoadingBar>(false);
  ASSERT_EQ(bars.size(), 1u);
  ASSERT_TRUE(bars[0]->loadingProgressText) << "the splash gives the bar no percentage text";
  // No frame is stepped after this, so the text and the recorded draw commands belong to the same
  // moment.
  const std::string percent = bars[0]->loadingProgressText->text();
  ASSERT_FALSE(percent.empty());
  ASSERT_NE(percent, "0%") << "the boot has gone on by now";

  const engine::NullRenderBackend& frame = engine::RenderSystem::nullBackend();
  EXPECT_EQ(TextsOf(frame, "LoadingPercent"), std::vector<std::string>{percent});
  EXPECT_EQ(TextsOf(frame, "VersionText"), std::vector<std::string>{engine::Application::version()});
  // The fill covers the share of the track's inside that the percentage says.
  const Span track = HorizontalSpan(frame.FindBySource("LoadingBarTrack"));
  const Span fill = HorizontalSpan(frame.FindBySource("LoadingBarFill"));
  ASSERT_GT(track.width(), 0.0f) << "no bar track drawn";
  ASSERT_GT(fill.width(), 0.0f) << "no bar fill drawn";
  // The gap left of the fill is taken as the inset on both sides. With a track from 0 to 200 and a
  // fill from 5 to 100, the inside is 190 and the fill's 95 make 50 percent. stof stops at the
  // percent sign, so "50%" reads as 50.
  const float inside = track.width() - 2.0f * (fill.min - track.min);
  EXPECT_NEAR(fill.width() / inside * 100.0f, std::stof(percent), 1.0f) << percent;
}

// The messages logged under "Performance" while it lives, whatever their
// level (the game's log shows errors only).
class PerformanceLines {
 public:
  PerformanceLines() { ZK::DevLog::OnEveryLog.AddListener(Listener()); }
  // Listener() builds the same pair of object and method again, which is how the entry added by
  // the constructor is found. Since the pair holds this, copying is ruled out.
  ~PerformanceLines() { ZK::DevLog::OnEveryLog.RemoveListener(Listener()); }
  PerformanceLines(const PerformanceLines&) = delete;
  PerformanceLines& operator=(const PerformanceLines&) = delete;
  std::vector<std::string> lines;

 private:
  ZK::DevLog::LogEvent Listener() { return {this, &PerformanceLines::On}; }
  void On(engine::LogType, const std::string& tag, const std::string& message) {
    // Compares just the end of the tag, so anything may stand before it.
    if (tag.ends_with("[Performance]")) lines.push_back(message);
  }
};

TEST_F(SplashTest, TheFirstBootMeasuresThePresentsOfTheRenderer) {
  // Created before the game so that it hears the whole boot, and kept after the game is gone so
  // that its lines can be examined.
  PerformanceLines log;
  {
    servicestest::ShippedGame game;
    ASSERT_TRUE(game.loaded());
    game.Start();
    // Waits for the key to appear, whatever its value, for at most 600 frames. A timeout does not
    // end the test, so the log is still examined.
    EXPECT_TRUE(game.engine().StepUntil([] { return engine::PlayerPrefs::HasKey("SlowPresentFrame"); }, 600));
  }
  const std::vector<std::string>& lines = log.lines;
  ASSERT_FALSE(lines.empty());
  const std::string prefix = "Gfx.PresentFrame - ms:";
  // Must hold before the number is cut out below, as substr throws on a line shorter than the
  // prefix.
  ASSERT_TRUE(lines[0].starts_with(prefix)) << lines[0];
  // -1: nothing could be recorded; 0: the frames went by with no present.
  EXPECT_GT(std::stod(lines[0].substr(prefix.size())), 0.0) << lines[0];
}

}  // namespace
