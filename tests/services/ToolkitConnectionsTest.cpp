// The presentation toolkit's neighbours as the game's wiring connects them:
// in the shipped game the reward jingle after a rewarded video watched to
// the end and the pager's and slot wheel's sounds play through the audio
// service; beside the real banner manager the safe area keeps the space it
// publishes free.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/NeighbourConnections.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "presentation/ui/ScrollSnapRect.h"
#include "presentation/ui/UI_SlotWheel.h"
#include "presentation/ui/UI_SpaceManager.h"
#include "services/AdsTestSupport.h"
#include "services/ShippedGame.h"
#include "services/ads/QuandorAdsServiceCreator.h"
#include "services/platform/PlatformServices.h"
#include "support/TempDataFolder.h"

namespace {

// The clips handed to the audio back end since the last clear.
std::vector<std::string> ClipsSet() {
  std::vector<std::string> clips;
  for (const engine::AudioCall& call : engine::AudioSystem::nullBackend()->Calls()) {
    if (call.op == engine::AudioCall::Op::SetClip && call.clip) clips.push_back(call.clip->name());
  }
  return clips;
}

bool Played(const std::string& clip) {
  const std::vector<std::string> clips = ClipsSet();
  return std::find(clips.begin(), clips.end(), clip) != clips.end();
}

engine::RectTransform* NewRect(const std::string& name, engine::Transform* parent = nullptr) {
  engine::GameObject* go = engine::GameObject::Create(name);
  if (parent) go->transform()->SetParent(parent, false);
  return go->AddComponent<engine::RectTransform>();
}

class ShippedToolkitTest : public ::testing::Test {
 protected:
  // Boots to the menu with the game behind it and the splash scene gone.
  void Boot() {
    ASSERT_TRUE(game_.loaded());
    game_.Start();
    ASSERT_TRUE(game_.StepUntilWritten("scene unloaded: MarmoSplash | loaded: Menu, MainGame", 1, 60 * 60));
  }

  testsupport::TempDataFolder folder_{"toolkitconnections"};
  servicestest::ShippedGame game_;
};

TEST_F(ShippedToolkitTest, OnlyAVideoWatchedToTheEndPlaysTheRewardJingle) {
  Boot();
  flipride::LocalAdsSdk& sdk = flipride::PlatformServices::Current().ads();
  sdk.SetRewardedAvailable(true);
  ZK::Ads::AdService* ads = flipride::QuandorAdsServiceCreator::instance();
  ASSERT_TRUE(ads && ads->RewardedAd());
  struct Case {
    flipride::RewardedOutcome outcome;
    bool jingle;
  };
  const Case cases[] = {{flipride::RewardedOutcome::ClosedEarly, false}, {flipride::RewardedOutcome::Watched, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::EnumToName(c.outcome));
    engine::AudioSystem::nullBackend()->ClearCalls();
    sdk.QueueRewardedOutcomes({c.outcome});
    bool answered = false;
    ads->RewardedAd()->Show("Test", [&](const ZK::Ads::RewardedAdResult&) { answered = true; });
    ASSERT_TRUE(game_.engine().StepUntil([&] { return answered; }, 10));
    EXPECT_EQ(Played("SfxJingle"), c.jingle);
  }
}

TEST_F(ShippedToolkitTest, ThePagerAndTheSlotWheelSoundThroughTheAudioService) {
  Boot();
  auto* pager = NewRect("Pager")->gameObject()->AddComponent<flipride::ScrollSnapRect>();
  engine::RectTransform* wheelRect = NewRect("Wheel");
  wheelRect->SetSizeDelta({300, 360});
  engine::RectTransform* itemRect = NewRect("Item", wheelRect->transform());
  itemRect->SetSizeDelta({300, 120});
  auto* wheel = wheelRect->gameObject()->AddComponent<flipride::UI_TextSlotWheel>();
  wheel->wheelTransform = wheelRect;
  wheel->itemTemplate = itemRect->gameObject()->AddComponent<engine::Text>();
  wheel->SetupSpin({{"A", engine::Color::red()}, {"B", engine::Color::green()}});
  game_.engine().StepFrame();

  struct Case {
    const char* control;
    std::function<void()> use;
    const char* clip;
  };
  const Case cases[] = {
      {"next page", [&] { pager->NextScreen(); }, "SfxClick"},
      {"previous page", [&] { pager->PreviousScreen(); }, "SfxClick"},
      {"spin", [&] { (void)wheel->StartSpin(1); }, "SfxSlot"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    engine::AudioSystem::nullBackend()->ClearCalls();
    c.use();
    EXPECT_TRUE(Played(c.clip));
  }
}

}  // namespace

namespace adstest {
namespace {

class SafeAreaBannerTest : public AdsTest {
 protected:
  SafeAreaBannerTest() {
    flipride::ConnectNeighbours();
    flipride::BannerManager::mainMenuExists = [] { return true; };
  }
  ~SafeAreaBannerTest() override { flipride::DisconnectNeighbours(); }

  // A full-screen area kept clear by a space manager on a canvas at scale 1.
  void MakeSafeArea() {
    engine::RectTransform* canvasRect = NewRect("Canvas");
    canvas_ = canvasRect->gameObject()->AddComponent<engine::Canvas>();
    area_ = NewRect("SafeArea", canvasRect->transform());
    manager_ = area_->gameObject()->AddComponent<flipride::UI_SpaceManager>();
    manager_->Setup();
  }
  float Covered(const engine::Ref<engine::RectTransform>& cover) const { return cover->rect().height; }

  engine::Canvas* canvas_ = nullptr;
  engine::RectTransform* area_ = nullptr;
  flipride::UI_SpaceManager* manager_ = nullptr;
  flipride::ScopedPort<flipride::INoAdsShop> shopPort_{&shop_};
};

TEST_F(SafeAreaBannerTest, TheSafeAreaFollowsTheBannerSpaceTheBannerManagerPublishes) {
  engine::SystemInfo::SetSystemMemorySize(4096);
  engine::Screen::SetResolution(1080, 2400, true);
  engine::Screen::SetSafeArea(engine::Rect(0.0f, 0.0f, 1080.0f, 2300.0f));
  MakeSafeArea();
  const float banner = static_cast<float>(Sdk().BannerBackgroundSize());
  ASSERT_GT(banner, 1.0f);

  StartCore();
  Make<flipride::BannerManager>("Banners", [this](flipride::BannerManager& b) {
    b.runState = &rig_.state;
    b.firstRunTutorial = &rig_.tutorial;
  });
  // The space is reserved and painted over until the banner is up.
  engine_.StepFrame();
  EXPECT_FLOAT_EQ(area_->offsetMax().y, -100.0f);
  EXPECT_FLOAT_EQ(area_->offsetMin().y, banner - 1.0f);
  EXPECT_FLOAT_EQ(Covered(manager_->coverBottom), banner - 1.0f);
  EXPECT_FLOAT_EQ(Covered(manager_->coverTop), 100.5f);
  engine_.StepFrame();
  EXPECT_FLOAT_EQ(area_->offsetMin().y, banner - 1.0f);
  EXPECT_FLOAT_EQ(Covered(manager_->coverBottom), 0.0f) << "the banner covers its own space";

  // The no-ads reward takes the banner away: the area reaches the bottom.
  shop_.bought = true;
  shop_.purchased.Raise();
  EXPECT_FLOAT_EQ(area_->offsetMin().y, 0.0f);
  EXPECT_FLOAT_EQ(Covered(manager_->coverBottom), 0.0f);
}

}  // namespace
}  // namespace adstest
