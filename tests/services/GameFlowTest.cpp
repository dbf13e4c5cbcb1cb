// Plays the shipped game headless with autoplay: boot through the splash
// scene, the menu with the game waiting behind it, a run started by the play
// button, its end, and the return to the menu with a save.
#include <gtest/gtest.h>

#include <algorithm>

#include "ProductEvents.h"
#include "core/collections/SettingsContainer.h"
#include "core/lifecycle/Core.h"
#include "core/save/SecureStorage.h"
#include "engine/loop/Time.h"
#include "engine/platform/Log.h"
#include "gameplay/run/RunState.h"
#include "gameplay/worlds/WorldManager.h"
#include "services/ShippedGame.h"
#include "services/analytics/TrovikAnalytics.h"
#include "support/TempDataFolder.h"

namespace {

class GameFlowTest : public ::testing::Test {
 protected:
  testsupport::TempDataFolder folder_{"gameflow"};
};

// Where the settings root and the world manager are when a run event comes:
// the name of their scene, or "none".
struct Residents {
  std::vector<std::string> seen;
  void Note(const std::string& when) {
    auto sceneOf = [](const engine::Component* c) { return c ? c->gameObject()->scene().name() : std::string("none"); };
    seen.push_back(when + " settings=" + sceneOf(ZK::SettingsContainer::Instance()) +
                   " worlds=" + sceneOf(flipride::WorldManager::Instance()));
  }
};

TEST_F(GameFlowTest, AutoplayBootsPlaysARunAndReturnsToTheMenu) {
  engine::LogCapture log;
  std::vector<std::string> lines;
  Residents residents;
  float runStep = 0.0f;
  float menuStep = 0.0f;
  {
    servicestest::ShippedGame game;
    ASSERT_TRUE(game.loaded());
    analyticstest::ClearProductEvents();
    flipride::RunState* runState = game.runState();
    runState->runStarted.AddListener(ZK::Callback<>::Bind(&residents, [&] { residents.Note("runStarted"); }));
    runState->runFinished.AddListener(ZK::Callback<>::Bind(&residents, [&] { residents.Note("runFinished"); }));
    // The project's physics step rules while the bike rides, the menu's
    // after the run.
    runState->playerDied.AddListener(ZK::Callback<>::Bind(&runStep, [&] { runStep = engine::Time::fixedDeltaTime(); }));
    game.Start();
    // Until the menu is back with the next game waiting behind it.
    game.StepUntilWritten("scene loaded: MainGame | loaded: Menu, MainGame", 1, 60 * 600);
    lines = servicestest::ShippedGame::Lines();
    menuStep = engine::Time::fixedDeltaTime();
  }

  auto at = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) - lines.begin(); };
  const auto n = static_cast<long>(lines.size());
  EXPECT_LT(at("scene loaded: Menu | loaded: MarmoSplash, Menu"), n);
  EXPECT_LT(at("scene loaded: MainGame | loaded: MarmoSplash, Menu, MainGame"), n);
  EXPECT_LT(at("scene unloaded: MarmoSplash | loaded: Menu, MainGame"), n);
  EXPECT_LT(at("scene unloaded: MarmoSplash | loaded: Menu, MainGame"), at("scene unloaded: Menu | loaded: MainGame"));
  EXPECT_LT(at("scene unloaded: Menu | loaded: MainGame"), at("run started (1)"));
  const auto finished =
      std::find_if(lines.begin(), lines.end(),
                   [](const std::string& l) {
                     return l == "run finished: Defeat Obstacle" || l == "run finished: Defeat OutOfBounds";
                   }) -
      lines.begin();
  EXPECT_LT(at("run started (1)"), finished);
  EXPECT_LT(finished, at("scene loaded: Menu | loaded: Menu"));
  EXPECT_LT(at("scene loaded: Menu | loaded: Menu"), at("scene loaded: MainGame | loaded: Menu, MainGame"));
  EXPECT_LT(at("scene loaded: MainGame | loaded: Menu, MainGame"), n);
  EXPECT_EQ(log.Count(engine::LogType::Error) + log.Count(engine::LogType::Exception), 0u);
  // The menu has gone when the run starts: the game scene holds the
  // settings and the worlds through the run.
  EXPECT_EQ(residents.seen, (std::vector<std::string>{"runStarted settings=MainGame worlds=MainGame",
                                                      "runFinished settings=MainGame worlds=MainGame"}));

  EXPECT_FLOAT_EQ(runStep, 0.02f);
  EXPECT_FLOAT_EQ(menuStep, 1.0f / 15.0f);

  const auto events = analyticstest::ProductEvents();
  EXPECT_NE(std::find(events.begin(), events.end(), "Progression:Start:Endless:world0"), events.end());
  EXPECT_NE(std::find(events.begin(), events.end(), "Progression:Fail:Endless:world0"), events.end());
  EXPECT_NE(std::find(events.begin(), events.end(), "Progression:Complete:Endless:world0"), events.end());

  // The return to the menu saved: the store holds the core's version.
  folder_.Reopen();
  ZK::SaveSystem::SecureStorage store;
  store.Initialize();
  EXPECT_TRUE(store.HasSaveData());
  EXPECT_EQ(store.GetString("CoreVersion", ""), "1");
}

}  // namespace
