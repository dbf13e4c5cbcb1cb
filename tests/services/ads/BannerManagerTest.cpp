// The banner manager: device classes, the space it publishes, the no-ads
// reward and flag, mid-range hiding and what it leaves behind when it goes.
#include <gtest/gtest.h>

#include "engine/scene/CodeSceneSource.h"
#include "services/AdsTestSupport.h"

namespace adstest {
namespace {

// Runs the manager over a fake shop and a rig that stands for the run state and the tutorial,
// counting each OnBannerChanged. What reached the SDK is read from its recorder.
class BannerManagerTest : public AdsTest {
 protected:
  BannerManagerTest() {
    // The manager asks this hook whether there is a main menu; the tests load none, so it answers
    // yes.
    flipride::BannerManager::mainMenuExists = [] { return true; };
    flipride::BannerManager::OnBannerChanged.AddListener(ZK::Callback<>::Bind(this, [this] { ++changes_; }));
  }
  ~BannerManagerTest() override {
    flipride::BannerManager::OnBannerChanged.RemoveListener(ZK::Callback<>::Bind(this, [this] { ++changes_; }));
  }

  // The core comes first, because the manager works through the ad service. No frame is stepped
  // here, so a test can still look at the manager before its start-up runs.
  flipride::BannerManager* MakeBanners() {
    StartCore();
    return Make<flipride::BannerManager>("Banners", [this](flipride::BannerManager& b) {
      b.runState = &rig_.state;
      b.firstRunTutorial = &rig_.tutorial;
    });
  }
  // Starts it: the start-up runs over the first frames.
  flipride::BannerManager* StartBanners() {
    flipride::BannerManager* banners = MakeBanners();
    engine_.StepFrames(2);
    return banners;
  }
  // Counts the recorded lines with this action; each comparison adds 1 or 0.
  std::size_t BannerAsks(const std::string& action) {
    std::size_t n = 0;
    for (const auto& line : Sdk().recorder().Lines("banner")) n += line["action"] == action;
    return n;
  }

  int changes_ = 0;
  flipride::ScopedPort<flipride::INoAdsShop> shopPort_{&shop_};
};

// Up to 1500 MB is low and up to 2500 MB is mid-range. Above that the API level decides: 29 is
// high and 28 is mid-range, while an unknown level, written -1 here, counts as high.
TEST_F(BannerManagerTest, DeviceClassesFollowMemoryAndTheApiLevel) {
  auto* banners = MakeBanners();
  struct Case {
    int memory;
    int apiLevel;
    const char* expected;
  };
  const Case cases[] = {
      {1500, 33, "low"},  {1501, 33, "mid"}, {2500, 33, "mid"},
      {2501, 29, "high"}, {2501, 28, "mid"}, {2501, -1, "high"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.memory) + " MB, API " + std::to_string(c.apiLevel));
    engine::SystemInfo::ResetForTests();
    engine::SystemInfo::SetSystemMemorySize(c.memory);
    if (c.apiLevel >= 0) engine::SystemInfo::SetOperatingSystemApiLevel(c.apiLevel);
    // The device details are forgotten as well, so that no case is judged by the API level of the
    // one before.
    flipride::AndroidInfo::ResetForTests();
    const char* found = banners->IsOnLowDevice() ? "low" : banners->IsOnMediumDevice() ? "mid" : "high";
    EXPECT_STREQ(found, c.expected);
  }
}

// 1500 MB is the largest size that still counts as low-end. It is set before the manager starts,
// since the start decides whether banners run at all.
TEST_F(BannerManagerTest, ALowEndDeviceNeverShowsABanner) {
  engine::SystemInfo::SetSystemMemorySize(1500);
  auto* banners = StartBanners();
  EXPECT_FALSE(banners->didStartBanners);
  EXPECT_EQ(BannerAsks("show"), 0u);
}

// The safe area ends at 2300 of 2400 pixels, which leaves a top offset of 100.
TEST_F(BannerManagerTest, TheSpaceIsReservedBeforeTheBannerLoadsAndTheNotchIsTheTopOffset) {
  engine::SystemInfo::SetSystemMemorySize(4096);
  engine::Screen::SetResolution(1080, 2400, true);
  engine::Screen::SetSafeArea(engine::Rect(0.0f, 0.0f, 1080.0f, 2300.0f));
  auto* banners = MakeBanners();
  // After one frame the banner has been asked for but is not up, so the game has to cover the
  // reserved space itself.
  engine_.StepFrame();
  EXPECT_TRUE(flipride::BannerManager::NeedsBottomCover());
  EXPECT_FLOAT_EQ(flipride::BannerManager::TopOffset(), 100.0f);
  EXPECT_FLOAT_EQ(flipride::BannerManager::BottomOffset(), static_cast<float>(Sdk().BannerBackgroundSize()));
  EXPECT_TRUE(banners->didStartBanners);
  engine_.StepFrame();
  EXPECT_FALSE(flipride::BannerManager::NeedsBottomCover()) << "the banner is up and covers its own space";
  EXPECT_GE(changes_, 2);
}

// With the banner gone the bottom offset falls to 0, yet a cover is still asked for.
TEST_F(BannerManagerTest, TheNoAdsRewardHidesTheBannerAndAsksForACover) {
  engine::SystemInfo::SetSystemMemorySize(4096);
  StartBanners();
  ASSERT_TRUE(Ads().Banner()->IsVisible());
  // Forgets the notifications of the start-up, so that only those of the purchase count.
  changes_ = 0;
  // The shop must already answer yes when the event is raised, in case a listener asks it.
  shop_.bought = true;
  shop_.purchased.Raise();
  EXPECT_FALSE(Ads().Banner()->IsVisible());
  EXPECT_TRUE(flipride::BannerManager::NeedsBottomCover());
  EXPECT_FLOAT_EQ(flipride::BannerManager::BottomOffset(), 0.0f);
  EXPECT_GE(changes_, 1);
  EXPECT_EQ(BannerAsks("hide"), 1u);
}

// The flag is set before the start, so no space is ever published and no change is told, although
// the start itself counts as done.
TEST_F(BannerManagerTest, TheSdksNoAdsFlagReservesNothingAndShowsNothingYetTheStartRuns) {
  engine::SystemInfo::SetSystemMemorySize(4096);
  Sdk().SetNoAds(true);
  auto* banners = StartBanners();
  EXPECT_TRUE(banners->didStartBanners);
  EXPECT_EQ(BannerAsks("show"), 0u);
  EXPECT_FALSE(flipride::BannerManager::NeedsBottomCover());
  EXPECT_FLOAT_EQ(flipride::BannerManager::BottomOffset(), 0.0f);
  EXPECT_EQ(changes_, 0);
}

TEST_F(BannerManagerTest, BeforeTheTutorialIsFinishedNoBannerStartsUntilALaterSceneLoad) {
  engine::SystemInfo::SetSystemMemorySize(2048);  // mid-range
  auto source = std::make_shared<engine::CodeSceneSource>();
  // Four empty scenes, added in this order, so that D gets build index 3 and B and C get lower
  // ones.
  for (const char* name : {"A", "B", "C", "D"}) source->Add(name, [](engine::Scene) {});
  engine::SceneManager::SetSceneSource(source);
  rig_.tutorial.finished = false;
  auto* banners = StartBanners();
  EXPECT_FALSE(banners->didStartBanners);
  // Finishing the tutorial starts nothing by itself; the manager looks again only when a scene
  // loads.
  rig_.tutorial.finished = true;
  engine::SceneManager::LoadScene("D", engine::LoadSceneMode::Additive);  // build index 3
  engine_.StepFrames(2);
  EXPECT_FALSE(banners->didStartBanners) << "a load of build index 3 neither shows nor starts";
  engine::SceneManager::LoadScene("B", engine::LoadSceneMode::Additive);
  engine_.StepFrames(2);
  EXPECT_TRUE(banners->didStartBanners);
  EXPECT_EQ(BannerAsks("show"), 1u);

  rig_.state.runStarted.Raise();
  EXPECT_EQ(BannerAsks("hide"), 1u) << "mid-range: hidden at every run start";
  engine::SceneManager::LoadScene("C", engine::LoadSceneMode::Additive);
  engine_.StepFrames(2);
  EXPECT_EQ(BannerAsks("show"), 2u) << "and shown again at the next scene load";
}

// The scene event is static and the rig and shop outlive the manager, so a listener left behind
// would run on a destroyed object.
TEST_F(BannerManagerTest, AManagerThatIsGoneHearsNothingMore) {
  engine::SystemInfo::SetSystemMemorySize(2048);
  const int loadListeners = engine::SceneManager::sceneLoaded().listenerCount();
  auto* banners = StartBanners();
  EXPECT_EQ(engine::SceneManager::sceneLoaded().listenerCount(), loadListeners + 1);
  engine::Object::DestroyImmediate(banners->gameObject());
  EXPECT_EQ(engine::SceneManager::sceneLoaded().listenerCount(), loadListeners);
  // Taken after the destruction: the two events raised next must not add to it.
  const std::size_t hides = BannerAsks("hide");
  rig_.state.runStarted.Raise();
  shop_.purchased.Raise();
  EXPECT_EQ(BannerAsks("hide"), hides);
}

}  // namespace
}  // namespace adstest
