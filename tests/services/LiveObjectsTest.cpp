// Many runs in a row must leave nothing behind: every return to the menu
// reloads the game scene, and what the scene makes (the gem pools above
// all) has to go with it.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/feedback/FeedbackQueue.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/routine/RoutineHost.h"
#include "gameplay/scoring/CurrencyPickup.h"
#include "services/ShippedGame.h"
#include "shop/utilities/Ticker.h"
#include "support/TempDataFolder.h"

namespace {

constexpr const char* kGameBehindMenu = "scene loaded: MainGame | loaded: Menu, MainGame";

// The sanitizer build runs some thirty times slower in real time: it checks
// fewer runs, which still shows an object left behind by each run.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kRunsAfterFirst = 5;
#else
constexpr int kRunsAfterFirst = 20;
#endif

// The sound pool's sources as the last "persistent roots" line gave them.
int PooledSources(const std::string& rootsLine) {
  const std::string key = "PooledSampleController ";
  const std::size_t at = rootsLine.find(key);
  return at == std::string::npos ? 0 : std::stoi(rootsLine.substr(at + key.size()));
}

// A "live objects: N (M persistent)" line without the sound pool's sources.
// The pool grows while more sounds overlap than it holds (as far as the
// samples' limits let it), the more so the slower the session runs in real
// time: a high-water mark, not something a run leaves behind.
std::string WithoutPooledSources(const std::string& countLine, int pooled) {
  int live = 0;
  int persistent = 0;
  if (std::sscanf(countLine.c_str(), "live objects: %d (%d persistent)", &live, &persistent) != 2) return countLine;
  return "live objects: " + std::to_string(live - pooled) + " (" + std::to_string(persistent - pooled) +
         " persistent) besides the sound pool";
}

TEST(LiveObjectsTest, RunsInARowLeaveTheLiveObjectsUnchanged) {
  testsupport::TempDataFolder folder{"liveobjects"};
  engine::LogCapture log;
  std::vector<std::string> counts;
  std::vector<std::size_t> gems;
  long gemsCollected = 0;
  long runs = 0;
  {
    servicestest::ShippedGame game;
    ASSERT_TRUE(game.loaded());
    // The gems alive when each game scene has loaded, before it starts.
    const int connection = engine::SceneManager::sceneLoaded().Connect([&](engine::Scene scene, engine::LoadSceneMode) {
      if (scene.name() == "MainGame") gems.push_back(engine::FindObjectsOfType<flipride::CurrencyPickup>(true).size());
    });
    // The engine's shared feedback queue sits on a persistent object made on
    // first use (the first road element that plays a feedback, in whichever
    // run that is); made now, the counts compare runs rather than first uses.
    engine::FeedbackQueue::Add(nullptr);
    // So does the shared routine host, first asked for when a remote-settings
    // fetch does not finish at once (which depends on real time).
    engine::RoutineHost::Shared();
    // And the one-second ticker, first asked for when the rank unlocks the
    // game events, some runs into the session.
    ZK::Shop::Utilities::Ticker::Get(ZK::TimeSpan::FromSeconds(1));
    game.Start();
    // The game scene behind the menu after the first run, then after the rest.
    EXPECT_TRUE(game.StepUntilWritten(kGameBehindMenu, kRunsAfterFirst + 1, 60 * 60 * 60));
    engine::SceneManager::sceneLoaded().Disconnect(connection);
    const std::vector<std::string>& lines = servicestest::ShippedGame::Lines();
    // A count line is followed by the roots when their number has changed.
    int pooled = 0;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
      if (lines[i].rfind("persistent roots: ", 0) == 0) pooled = PooledSources(lines[i]);
      if (lines[i] == kGameBehindMenu) {
        if (i + 2 < lines.size() && lines[i + 2].rfind("persistent roots: ", 0) == 0) {
          pooled = PooledSources(lines[i + 2]);
        }
        counts.push_back(WithoutPooledSources(lines[i + 1], pooled));
      }
      if (lines[i].rfind("run gains: ", 0) == 0) gemsCollected += std::stol(lines[i].substr(11));
      if (lines[i].rfind("run finished: ", 0) == 0) ++runs;
    }
  }
  ASSERT_EQ(counts.size(), static_cast<std::size_t>(kRunsAfterFirst + 1));
  for (std::size_t i = 1; i < counts.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "after run " << i + 1);
    EXPECT_EQ(counts[i], counts[0]);
  }
  EXPECT_EQ(counts[0].rfind("live objects: ", 0), 0u);
  for (std::size_t n : gems) EXPECT_EQ(n, 100u) << "one pre-spawned set per game scene";
  EXPECT_GE(runs, kRunsAfterFirst + 1);
  EXPECT_GT(gemsCollected, 0) << "the runs collected gems";
  EXPECT_EQ(log.Count(engine::LogType::Error) + log.Count(engine::LogType::Exception), 0u);
}

}  // namespace
