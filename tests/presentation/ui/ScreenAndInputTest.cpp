/*
 * Checks how screen size, banner space, pixel density and input blockers are turned into UI state.
 * A fake banner feeds the safe area through a signal, so its fields are set first and the change
 * is raised afterwards. The input tests share a static list of blockers and watch whether the
 * event system is enabled. Creating the blocker component empties that list, which gives each of
 * these tests a clean start.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/util/Port.h"
#include "engine/platform/Log.h"
#include "engine/ui/UITestUtil.h"
#include "presentation/ports/PresentationPorts.h"
#include "presentation/ui/InputBlockerUI.h"
#include "presentation/ui/ScreenAdaptation.h"
#include "presentation/ui/ScreenInfo.h"
#include "presentation/ui/UI_SpaceManager.h"

namespace {

using namespace flipride;
using engine::Vector2;

TEST(ScreenInfoTest, ScreensFallIntoTheNearestPortraitClass) {
  struct Case {
    int width, height;
    AspectRatioType type;
  };
  // Five rows match their class exactly, such as 1080 / 1920 = 9 / 16. The landscape screen is not
  // turned round: its ratio of 1.33 is compared as it is and falls to 4:5, the widest class in
  // this table.
  const Case cases[] = {
      {1080, 1920, AspectRatioType::Port_9x16}, {1080, 2340, AspectRatioType::Port_9x19_5},
      {1536, 2048, AspectRatioType::Port_3x4},  {2048, 1536, AspectRatioType::Port_4x5},
      {1080, 1620, AspectRatioType::Port_2x3},  {1080, 2280, AspectRatioType::Port_9x19},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    EXPECT_EQ(ScreenInfo::AspectRatioFor(c.width, c.height), c.type);
  }
  // 231 / 494 lies (in single precision) exactly as far from 9:19 as from
  // 9:19.5: the later entry wins.
  EXPECT_EQ(ScreenInfo::AspectRatioFor(231, 494), AspectRatioType::Port_9x19_5);
}

// Changing a field has no effect by itself; listeners read the values again once the signal is
// raised.
class FakeBanner : public IBannerSpace {
 public:
  float bottom = 0.0f, top = 0.0f;
  bool cover = false;
  engine::Signal<> changed;
  float bottomOffset() const override { return bottom; }
  float topOffset() const override { return top; }
  bool needsBottomCover() const override { return cover; }
  engine::Signal<>& OnBannerChanged() override { return changed; }
};

// The banner outlives the scene: the safe area leaves its signal when the
// fixture's engine destroys it.
struct InstalledBanner {
  // Declared before the port, so the port is released while the banner still exists.
  FakeBanner banner;
  ScopedPort<IBannerSpace> port{&banner};
};

// The order of the bases matters: they are destroyed from last to first, so the UI fixture goes
// before the banner. Swapping them would leave the safe area with a signal that is already gone.
class SafeAreaTest : public ::testing::Test, protected InstalledBanner, protected uitest::UIFixture {};

TEST_F(SafeAreaTest, TheBannerAndTheTopInsetBecomeOffsetsAndCoversAtTheCanvasScale) {
  canvas->SetScaleFactor(3.0f);
  engine::UISystem::UpdateLayouts();
  engine::RectTransform* area = RectIn("SafeArea", root(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  auto* manager = area->gameObject()->AddComponent<UI_SpaceManager>();
  manager->Setup();
  // Setup creates both covers; the fatal check protects the accesses that follow.
  ASSERT_TRUE(manager->coverTop && manager->coverBottom);
  EXPECT_EQ(manager->coverTop->gameObject()->name(), "TopCover");
  // The bottom cover comes directly before the area among its siblings.
  EXPECT_EQ(manager->coverBottom->transform()->GetSiblingIndex() + 1, area->transform()->GetSiblingIndex());

  banner.bottom = 150;
  banner.top = 100;
  banner.cover = true;
  banner.changed.Raise();
  // One pixel is taken off the banner's 150 before the division by the canvas scale: 149 / 3 =
  // 49.67, rounded down.
  EXPECT_FLOAT_EQ(area->offsetMin().y, 49);   // floor(149 / 3)
  EXPECT_FLOAT_EQ(area->offsetMax().y, -34);  // ceiling(100 / 3)
  EXPECT_FLOAT_EQ(manager->coverBottom->rect().height, 49);
  // The top cover is half a unit higher than the 34 unit offset.
  EXPECT_FLOAT_EQ(manager->coverTop->rect().height, 34.5f);

  banner.bottom = 0;  // no banner: the area reaches the bottom, the cover is gone
  banner.changed.Raise();
  EXPECT_FLOAT_EQ(area->offsetMin().y, 0);
  EXPECT_FLOAT_EQ(manager->coverBottom->rect().height, 0);
}

TEST_F(SafeAreaTest, TheDragThresholdFollowsThePixelDensity) {
  auto* dpi = events->gameObject()->AddComponent<DPIDragThreshold>();
  dpi->eventSystem = events;
  engine::Screen::SetDpi(480);
  // Called directly, so no frame has to pass before the threshold is read.
  dpi->UpdateNow();
  EXPECT_EQ(events->pixelDragThreshold, 15);
  engine::Screen::SetDpi(120);
  dpi->UpdateNow();
  // In proportion to 15 at 480 dpi this would be 3.75, so the threshold does not shrink in step
  // with the density.
  EXPECT_EQ(events->pixelDragThreshold, 5);
}

// Carries no data: blockers are told apart by their address.
struct Blocker : IUIInputBlocker {};

class InputBlockingTest : public ::testing::Test, protected uitest::UIFixture {
 protected:
  void SetUp() override { engine::GameObject::Create("Blocker")->AddComponent<InputBlockerUI>(); }
  Blocker a, b;
};

TEST_F(InputBlockingTest, TheUIStaysOffUntilTheLastBlockerLeaves) {
  InputBlockerUIExtensions::DisableInput(&a);
  EXPECT_FALSE(events->enabled());
  InputBlockerUIExtensions::DisableInput(&b);
  InputBlockerUIExtensions::EnableInput(&a);
  EXPECT_FALSE(events->enabled());
  InputBlockerUIExtensions::EnableInput(&b);
  EXPECT_TRUE(events->enabled());
}

TEST_F(InputBlockingTest, ABlockerCountsOnceAndAnEmptyListEnablesAndLogs) {
  InputBlockerUIExtensions::DisableInput(&a);
  // Adding the same blocker twice leaves one entry, so a single EnableInput is enough to free the
  // UI.
  InputBlockerUIExtensions::DisableInput(&a);
  EXPECT_EQ(InputBlockerUI::blockers().size(), 1u);
  InputBlockerUIExtensions::EnableInput(&a);
  EXPECT_TRUE(events->enabled());
  // Switched off by hand while the list is empty. Enabling through a blocker that was never added
  // must still turn it on.
  events->SetEnabled(false);
  engine::LogCapture log;
  InputBlockerUIExtensions::EnableInput(&b);
  EXPECT_TRUE(events->enabled());
  EXPECT_EQ(log.entries().size(), 0u) << "normal-level lines do not reach the platform log";
}

TEST_F(InputBlockingTest, ANewBlockerComponentForgetsTheListButLeavesTheEventSystem) {
  InputBlockerUIExtensions::DisableInput(&a);
  engine::GameObject::Create("Next")->AddComponent<InputBlockerUI>();
  EXPECT_TRUE(InputBlockerUI::blockers().empty());
  EXPECT_FALSE(events->enabled());
  // The first blocker was forgotten with the list, so input returns although it never left. The
  // call is made with a blocker that was not registered and finds the list empty.
  InputBlockerUIExtensions::EnableInput(&b);
  EXPECT_TRUE(events->enabled());
}

}  // namespace
