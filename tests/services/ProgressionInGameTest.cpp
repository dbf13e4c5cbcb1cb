// The progression's saves and daily clocks in the shipped game: what the
// challenge save keeps after an app update, the rewarded-video track's day
// and the daily lootbox's day on the shared 1-second ticker.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "app/SaveTool.h"
#include "core/lifecycle/Core.h"
#include "core/time/DateTime.h"
#include "core/time/TimeSpan.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/loop/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "gameplay/boot/Autoplay.h"
#include "progression/challenges/ChallengesSavedData.h"
#include "progression/dailylootbox/DailyLootboxSaveState.h"
#include "progression/tracks/RVRewardTrack.h"
#include "progression/upgrade/AppVersionChange.h"
#include "services/ShippedGame.h"
#include "services/ads/QuandorAdsRewarded.h"
#include "support/FixedTrustedClock.h"
#include "support/TempDataFolder.h"

namespace {

using ZK::DateTime;

class ProgressionInGameTest : public ::testing::Test {
 protected:
  ~ProgressionInGameTest() override { engine::Application::SetVersion(version_); }

  // Boots the shipped game until its core has loaded the save.
  static bool Boot(servicestest::ShippedGame& game) {
    if (!game.loaded()) return false;
    game.Start();
    return game.engine().StepUntil(
        [] {
          const ZK::Core* core = ZK::Core::Instance();
          return core && core->IsInitialized();
        },
        60 * 60);
  }
  // Saves and stops the core, as quitting the game does.
  static void SaveAndStop() {
    ZK::Core* core = ZK::Core::Instance();
    ASSERT_NE(core, nullptr);
    core->Save();
    core->Shutdown();
  }
  // Starts the game as version `version`, as the game's start does.
  static void AsVersion(const std::string& version) {
    engine::Application::SetVersion(version);
    flipride::AppVersionChange::Initialize();
  }
  template <class T>
  static T* Asset(const std::string& name) {
    return engine::AssetDatabase::Main().Find<T>(name);
  }
  std::string DumpSave() const {
    std::ostringstream out, err;
    flipride::RunSaveCommand({"dump"}, folder_.path().string(), out, err);
    return out.str();
  }

  testsupport::TempDataFolder folder_{"progressioningame"};
  std::string version_ = engine::Application::version();
};

// The challenge save loads with the core, before any scene holds the
// challenge settings: the game core holds the collection it is checked
// against.
TEST_F(ProgressionInGameTest, AnAppUpdateDropsTheSavedStatesOfChallengesNoLongerShipped) {
  AsVersion("7.0.0");
  {
    servicestest::ShippedGame game;
    ASSERT_TRUE(Boot(game));
    auto* saved = Asset<flipride::ChallengesSavedData>("ChallengesState");
    ASSERT_NE(saved, nullptr);
    auto gone = std::make_shared<flipride::BaseChallengeSaveState>();
    gone->currentChallengeState = flipride::ChallengeState::Claimed;
    saved->Data().states.Set("CH_NoLongerShipped", gone);
    saved->SetDirty();
    SaveAndStop();
  }
  for (const char* version : {"7.0.0", "7.1.0"}) {
    SCOPED_TRACE(version);
    const bool updated = std::string(version) == "7.1.0";
    AsVersion(version);
    engine::LogCapture log;
    servicestest::ShippedGame game;
    ASSERT_TRUE(Boot(game));
    auto* saved = Asset<flipride::ChallengesSavedData>("ChallengesState");
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->Data().states.Find("CH_NoLongerShipped") != nullptr, !updated);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
    SaveAndStop();
  }
}

// The track's day is saved from the start, and the shared ticker starts the
// track over at the first tick after local midnight.
TEST_F(ProgressionInGameTest, TheRewardedVideoTrackKeepsItsDayAndStartsOverAfterMidnight) {
  servicestest::ShippedGame game;
  ASSERT_TRUE(Boot(game));
  auto* track = Asset<flipride::RVRewardTrack>("RVRewardTrack");
  ASSERT_NE(track, nullptr);
  ZK::Core::Instance()->Save();
  EXPECT_NE(DumpSave().find("RVRewardTrack  (record, version 1)"), std::string::npos) << DumpSave();

  testsupport::FixedTrustedClock clock{DateTime(2027, 3, 10, 12, 0, 0, ZK::DateTimeKind::Utc)};
  clock.SetLocal(DateTime(2027, 3, 10, 20, 30, 0, ZK::DateTimeKind::Local));
  game.engine().StepSeconds(1.5);
  EXPECT_FALSE(track->IsDayDifferent()) << "the day saved at the start was another: the first tick starts over";
  const std::uint32_t before = track->CurrentProgress();
  for (int i = 0; i < 2; ++i) flipride::QuandorAdsRewarded::onSuccessfullyWatchedRv.Raise();
  game.engine().StepSeconds(1.5);
  EXPECT_EQ(track->CurrentProgress(), before + 2u) << "the same day keeps the progress";

  clock.SetLocal(DateTime(2027, 3, 11, 0, 0, 1, ZK::DateTimeKind::Local));
  game.engine().StepSeconds(1.5);
  EXPECT_EQ(track->CurrentProgress(), 0u);
  EXPECT_FALSE(track->IsDayDifferent());
}

// The daily lootbox rolls its day over on the shared ticker, which holds
// still while the game is paused.
TEST_F(ProgressionInGameTest, TheDailyLootboxRollsOverOnTheSharedTickerOnlyWhileTheGameRuns) {
  servicestest::ShippedGame game;
  // The player stays in the menu with the game scene waiting behind it: no
  // scene starts a daily lootbox of its own while the clock is moved.
  flipride::Autoplay::SetEnabled(false);
  ASSERT_TRUE(Boot(game));
  ASSERT_TRUE(game.StepUntilWritten("scene unloaded: MarmoSplash | loaded: Menu, MainGame", 1, 60 * 120));
  auto* saved = Asset<flipride::DailyLootboxSaveHandler>("DailyLootbox");
  ASSERT_NE(saved, nullptr);
  ASSERT_FALSE(saved->HasLastLootboxToClaim());

  testsupport::FixedTrustedClock clock{DateTime(2027, 3, 10, 12, 0, 0, ZK::DateTimeKind::Utc)};
  clock.SetLocal(saved->Day().AddDays(1) + ZK::TimeSpan::FromMinutes(1));
  engine::Time::SetTimeScale(0.0f);
  game.engine().StepSeconds(3.0);
  EXPECT_FALSE(saved->HasLastLootboxToClaim()) << "paused";
  engine::Time::SetTimeScale(1.0f);
  game.engine().StepSeconds(1.5);
  EXPECT_TRUE(saved->HasLastLootboxToClaim());
}

}  // namespace
