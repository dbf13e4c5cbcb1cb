// The store-review prompt: when it asks, what it waits for, how the review
// flow's answers end it and what it records.
#include <gtest/gtest.h>

#include <string>

#include "core/collections/SettingsContainer.h"
#include "gameplay/RunTestSupport.h"
#include "gameplay/modes/EndlessModeSaveDataHandler.h"
#include "gameplay/modes/EndlessModeSettings.h"
#include "gameplay/run/RunsTracker.h"
#include "gameplay/run/ports/Port.h"
#include "services/platform/LocalStoreReview.h"
#include "services/promotions/PromotionsTestSupport.h"
#include "services/review/RateUsManager.h"

namespace promotest {
namespace {

using flipride::RateUsManager;
using flipride::ReviewErrorCode;

// The manager is handed plain pointers to the run state, the saved data and the review client, so
// the fixture owns all three and each test changes them directly between triggers.
class RateUsManagerTest : public PromotionsTest {
 protected:
  // The runs tracker, the score handler and the settings container are wired and initialized
  // before the manager is made, and one frame is stepped at the end so each test starts with a
  // manager that has been through a frame. The spacing of ten runs set here is what the run counts
  // in the tests are measured against.
  RateUsManagerTest() {
    rig_.state.analyticsRunsTracker = &tracker_;
    tracker_.runState = &rig_.state;
    endless_.endlessSaveDataHandler = &scores_;
    container_->endlessSettings = &endless_;
    container_->Initialize();
    saved_.SetName("RateUsSave");
    saved_.CreateNewSaveData();
    manager_ = Make<RateUsManager>("RateUs", [this](RateUsManager& m) {
      m.runState = &rig_.state;
      m.state = &saved_;
      m.runsBetweenRequests = 10;
      m.SetReviewClient(&review_);
    });
    engine_.StepFrames(1);
  }
  // Sets the total of endless runs rather than adding to it. The resize makes sure entry 0 exists
  // before its high-score flag is written.
  void Played(int runs, bool newHighScore) {
    tracker_.Data().countEndless = runs;
    scores_.Data().highestScores.resize(1);
    scores_.Data().highestScores[0].IsNewHighScore = newHighScore;
  }
  // A Single load is the trigger. The six frames after it give the prompt time to wait, request
  // and launch before a test looks at the recorder.
  void BackToMenu() {
    manager_->OnSceneLoad(engine::Scene(), engine::LoadSceneMode::Single);
    engine_.StepFrames(6);
  }

  runtest::RunRig rig_;
  flipride::RunsTracker tracker_;
  flipride::EndlessModeSaveDataHandler scores_;
  flipride::EndlessModeSettings endless_;
  ZK::SettingsContainer* container_ = engine::GameObject::Create("Settings")->AddComponent<ZK::SettingsContainer>();
  flipride::RateUsSavedData saved_;
  flipride::LocalStoreReview review_;
  RecordingMenu menu_;
  flipride::ScopedPort<flipride::IPromoMenu> menuPort_{&menu_};
  RateUsManager* manager_ = nullptr;
};

// With nothing requested yet, 9 runs are one too few and 10 are enough. The request then stores 10
// as the new starting point.
TEST_F(RateUsManagerTest, ANewHighScoreAsksOnlyOnceEnoughRunsWerePlayed) {
  Played(9, true);
  BackToMenu();
  EXPECT_EQ(review_.recorder().Count("request"), 0u);
  Played(10, true);
  manager_->OnSceneLoad(engine::Scene(), engine::LoadSceneMode::Additive);
  engine_.StepFrames(6);
  EXPECT_EQ(review_.recorder().Count("request"), 0u) << "a side-by-side load is no return to the menu";
  BackToMenu();
  EXPECT_EQ(review_.recorder().Count("request"), 1u);
  EXPECT_EQ(review_.recorder().Count("launch"), 1u);
  EXPECT_EQ(Events("RateUsPrompt:Requested"), 1u);
  EXPECT_EQ(log_.Count(engine::LogType::Log, "RateUs", "Calling rate-us native"), 1u);
  EXPECT_EQ(saved_.LastRunsRequested(), 10);
  // The prompt has to be over by now, or the later trigger would be turned away for that reason
  // and not for its run count.
  EXPECT_FALSE(manager_->IsPrompting());
  // 19 - 10 = 9 runs since the last request, one short, even with a new high score.
  Played(19, true);
  BackToMenu();
  EXPECT_EQ(review_.recorder().Count("request"), 1u) << "the next needs another ten runs";
}

TEST_F(RateUsManagerTest, ACardLevelNeedsNoHighScoreAndWaitsForAQuietMenu) {
  // 12 runs satisfy the spacing, so only the missing high score can hold this request back.
  Played(12, false);
  BackToMenu();
  EXPECT_EQ(review_.recorder().Count("request"), 0u);
  menu_.lootbox = true;
  manager_->OnNewCardRank();
  manager_->OnNewCardRank();
  engine_.StepFrames(6);
  EXPECT_EQ(review_.recorder().Count("request"), 0u) << "a lootbox waits in the inbox";
  // No new trigger follows: the prompt that was already waiting must go on by itself once the
  // lootbox is gone.
  menu_.lootbox = false;
  engine_.StepFrames(6);
  EXPECT_EQ(review_.recorder().Count("request"), 1u) << "the second trigger started nothing";
  EXPECT_EQ(saved_.LastRunsRequested(), 12);
  // The distance counts from the recorded 12, not from a multiple of ten: 21 - 12 = 9 asks for
  // nothing, 22 - 12 = 10 asks again.
  Played(21, false);
  manager_->OnNewCardRank();
  engine_.StepFrames(6);
  EXPECT_EQ(review_.recorder().Count("request"), 1u);
  Played(22, false);
  manager_->OnNewCardRank();
  engine_.StepFrames(6);
  EXPECT_EQ(review_.recorder().Count("request"), 2u);
}

TEST_F(RateUsManagerTest, AMissingStoreEndsSilentlyAndOtherErrorsAreLoggedByName) {
  const struct {
    const char* name;
    bool storeInstalled;
    ReviewErrorCode request, launch;
    // Null means that the case must leave no error line at all.
    const char* logged;
  } cases[] = {
      {"no store", false, ReviewErrorCode::NoError, ReviewErrorCode::NoError, nullptr},
      {"request fails", true, ReviewErrorCode::ErrorRequestingFlow, ReviewErrorCode::NoError, "ErrorRequestingFlow"},
      {"launch fails", true, ReviewErrorCode::NoError, ReviewErrorCode::ErrorLaunchingFlow, "ErrorLaunchingFlow"},
  };
  int runs = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    log_.Clear();
    review_.Reset();
    review_.SetStoreInstalled(c.storeInstalled);
    review_.QueueRequestErrors({c.request});
    review_.QueueLaunchErrors({c.launch});
    // Each case records its own run count, so the next one needs ten more to be let through: 10,
    // 20, 30.
    runs += 10;
    Played(runs, false);
    manager_->OnNewCardRank();
    engine_.StepFrames(6);
    EXPECT_EQ(saved_.LastRunsRequested(), runs) << "every request counts";
    std::size_t errors = 0;
    // Counts error lines of every tag, so a stray error from elsewhere fails the case too. The
    // check below then ties the single expected line to its tag and error name.
    for (const auto& line : log_.lines()) errors += line.level == engine::LogType::Error;
    EXPECT_EQ(errors, c.logged ? 1u : 0u);
    if (c.logged) {
      EXPECT_EQ(log_.Count(engine::LogType::Error, "RateUs", c.logged), 1u);
    }
  }
}

}  // namespace
}  // namespace promotest
