// Plays the shipped game headless with autoplay: boot through the splash
// scene, the menu with the game waiting behind it, a run started by the play
// button, its end, and the return to the menu with a save.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>

#include "app/NeighbourConnections.h"
#include "app/RegisterGameTypes.h"
#include "core/collections/SettingsContainer.h"
#include "core/lifecycle/Core.h"
#include "core/save/SecureStorage.h"
#include "core/time/IUdpTransport.h"
#include "core/time/UnbiasedTime.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/asset/SceneFileSource.h"
#include "engine/asset/TypeRegistry.h"
#include "engine/loop/HeadlessEngine.h"
#include "engine/loop/Time.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneManager.h"
#include "gameplay/boot/Autoplay.h"
#include "gameplay/boot/AutoplayReporter.h"
#include "gameplay/run/RunState.h"
#include "gameplay/worlds/WorldManager.h"
#include "services/analytics/TrovikAnalytics.h"
#include "support/OfflineTransport.h"
#include "support/TempDataFolder.h"

namespace {

namespace fs = std::filesystem;

using testsupport::OfflineTransport;

class GameFlowTest : public ::testing::Test {
 protected:
  ~GameFlowTest() override {
    flipride::Autoplay::Reset();
    flipride::DisconnectNeighbours();
  }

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
  const fs::path assets = fs::path(FLIPRIDE_SOURCE_DIR) / "assets";
  ZK::NetworkTime::UnbiasedTime clock(
      {}, ZK::NetworkTime::UnbiasedTime::Environment{nullptr, std::make_shared<OfflineTransport>()});
  clock.Initialize();
  engine::LogCapture log;
  std::vector<std::string> lines;
  Residents residents;
  float runStep = 0.0f;
  float menuStep = 0.0f;
  {
    // Copies of the bike remap their references through the global registry.
    engine::TypeRegistry& types = engine::TypeRegistry::Global();
    flipride::RegisterGameTypes(types);
    flipride::ConnectNeighbours();
    flipride::Autoplay::SetEnabled(true);
    flipride::Autoplay::RideEndless();
    flipride::TrovikAnalytics::ClearRecentEvents();

    engine::HeadlessEngine engine;
    // The main database, as in the game: loads by address (the world's
    // background) look there.
    engine::AssetDatabase& db = engine::AssetDatabase::Main();
    ASSERT_TRUE(db.LoadFolder(assets)) << (db.errors().empty() ? "" : db.errors().front());
    auto* runState = db.Find<flipride::RunState>("RunState");
    ASSERT_NE(runState, nullptr);
    engine::SceneManager::SetSceneSource(std::make_shared<engine::SceneFileSource>(
        assets / "scenes", db, std::vector<std::string>{"MarmoSplash", "Menu", "MainGame"}));
    flipride::AutoplayReporter::Attach(runState);
    runState->runStarted.AddListener(ZK::Callback<>::Bind(&residents, [&] { residents.Note("runStarted"); }));
    runState->runFinished.AddListener(ZK::Callback<>::Bind(&residents, [&] { residents.Note("runFinished"); }));
    // The project's physics step rules while the bike rides, the menu's
    // after the run.
    runState->playerDied.AddListener(ZK::Callback<>::Bind(&runStep, [&] { runStep = engine::Time::fixedDeltaTime(); }));
    engine::SceneManager::LoadScene("MarmoSplash");
    // Until the menu is back with the next game waiting behind it.
    const std::string back = "scene loaded: MainGame | loaded: Menu, MainGame";
    engine.StepUntil(
        [&] {
          const auto& l = flipride::AutoplayReporter::Lines();
          return std::find(l.begin(), l.end(), back) != l.end();
        },
        60 * 600);
    lines = flipride::AutoplayReporter::Lines();
    menuStep = engine::Time::fixedDeltaTime();
    flipride::AutoplayReporter::Detach();
    engine.Run(1);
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

  const auto events = flipride::TrovikAnalytics::RecentEvents();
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
