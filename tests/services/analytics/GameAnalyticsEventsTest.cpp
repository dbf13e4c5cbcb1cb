// Vocabulary events whose parts come from the running game: the revive
// video by run mode, the collection's share mode, and the handler's
// progression event with a score.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ProductEvents.h"
#include "gameplay/modes/EndlessMode.h"
#include "progression/events/score/ScoreGameEvent.h"
#include "progression/events/score/ScoreGameEventMode.h"
#include "services/analytics/AnalyticsHandler.h"
#include "services/analytics/TrovikAnalytics.h"
#include "services/platform/PlatformServices.h"
#include "support/TempDataFolder.h"

namespace {

using flipride::TrovikAnalytics;

// The recorders belong to a shared instance, so the fixture resets it on both sides of each test.
// Doing this in the constructor and destructor means it also happens when an ASSERT ends a test
// early.
class GameAnalyticsEventsTest : public ::testing::Test {
 protected:
  GameAnalyticsEventsTest() { flipride::PlatformServices::Current().Reset(); }
  ~GameAnalyticsEventsTest() override { flipride::PlatformServices::Current().Reset(); }

  static std::vector<std::string> SeenPlacements() {
    std::vector<std::string> placements;
    for (const auto& line : flipride::PlatformServices::Current().attribution().recorder().Lines("event")) {
      // An event without a placement name adds an empty string instead of being skipped, so the
      // list keeps one entry per attribution event.
      placements.push_back(line["values"].value("placement_name", ""));
    }
    return placements;
  }

  testsupport::TempDataFolder folder_{"gameanalytics"};
};

TEST_F(GameAnalyticsEventsTest, ARevivePaidByVideoNamesTheGameEventOfAnEventRun) {
  flipride::ScoreGameEvent event;
  // The id is set before the mode is built from the event, and it is the text expected at the end
  // of the design event.
  event.uniqueEventID = "Showdown_Desert";
  flipride::ScoreGameEventMode showdown(event);
  flipride::EndlessMode endless(1);
  struct Case {
    const char* name;
    const flipride::BaseMode* mode;
    const char* design;
    const char* placement;
  };
  // Only the score mode leads to ReviveEvent and its id. A null mode is accepted and is reported
  // just like an endless run.
  const Case cases[] = {
      {"no mode", nullptr, "Design:RewardVideos:ReviveWorld:world0", "ReviveWorld"},
      {"an endless run", &endless, "Design:RewardVideos:ReviveWorld:world0", "ReviveWorld"},
      {"a score showdown", &showdown, "Design:RewardVideos:ReviveEvent:Showdown_Desert", "ReviveEvent"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without a reset in each round the second case would see two events, and both whole-list
    // comparisons would fail.
    flipride::PlatformServices::Current().Reset();
    TrovikAnalytics::SendReviveSendRewardedVideoRewarded(c.mode);
    EXPECT_EQ(analyticstest::ProductEvents(), std::vector<std::string>{c.design});
    EXPECT_EQ(SeenPlacements(), std::vector<std::string>{c.placement});
  }
}

TEST_F(GameAnalyticsEventsTest, TheShareModeNamesTheCardTypeOfItsTab) {
  using ZK::CardSystem::CardType;
  TrovikAnalytics::SendCameraModeOpen(CardType::VehicleTrail);
  TrovikAnalytics::SendCameraModeShare(CardType::Vehicle);
  EXPECT_EQ(analyticstest::ProductEvents(),
            (std::vector<std::string>{"Design:CameraModeOpen:VehicleTrail", "Design:CameraModeShare:Vehicle"}));
}

TEST_F(GameAnalyticsEventsTest, AProgressionEventCarriesItsScoreWithTheLevelsGiven) {
  using Handler = flipride::Trovik2Analytics::AnalyticsHandler;
  Handler::SendProgressionEvent(flipride::GAProgressionStatus::Complete, 1250, "Endless", std::string("world2"));
  // The second and third levels are optional. One that is not given is left out of the line
  // altogether, not written as an empty text, while a score of 0 is still written.
  Handler::SendProgressionEvent(flipride::GAProgressionStatus::Fail, 0, "Events");
  const auto lines = flipride::PlatformServices::Current().product().recorder().Lines("progression");
  // The count is asserted first because the lines below index into the list.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["status"], "Complete");
  EXPECT_EQ(lines[0]["progression02"], "world2");
  EXPECT_FALSE(lines[0].contains("progression03"));
  EXPECT_EQ(lines[0]["score"], 1250);
  EXPECT_EQ(lines[1]["progression01"], "Events");
  EXPECT_FALSE(lines[1].contains("progression02"));
  EXPECT_EQ(lines[1]["score"], 0);
}

}  // namespace
