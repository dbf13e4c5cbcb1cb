// The shipped game's own analytics and promotion wiring, played headless:
// what a run start reports, what the boot installs, and what the menu
// answers when the promotions ask whether it is quiet.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ProductEvents.h"
#include "economy/cards/GameCardService.h"
#include "economy/lootboxes/LootboxService.h"
#include "engine/asset/AssetDatabase.h"
#include "gameplay/run/ports/Port.h"
#include "progression/challenges/BaseChallenge.h"
#include "progression/challenges/ChallengeManager.h"
#include "progression/rank/PlayerRankSavedData.h"
#include "services/ShippedGame.h"
#include "services/analytics/TrovikAnalyticsBehaviour.h"
#include "services/menu/PromoMenuPorts.h"
#include "services/platform/PlatformServices.h"
#include "support/TempDataFolder.h"
#include "tutorials/framework/TutorialAnalytics.h"

namespace {

// Boots the shipped game headless, steps it until a known line is written and then compares
// recorded events or the menu's answers with exact expectations. The event record is cleared just
// before the stretch under test, so a list holds what that stretch reported and nothing older. The
// fixture resets the once-per-process reporting around each test, and Starting picks out the
// events of one kind. The frame limit here bounds each wait, so a game that gets stuck ends in a
// failed assertion.
constexpr int kFrames = 60 * 600;
// The awaited line names the scene just loaded and then the loaded scenes in order. The splash
// scene is still among them at this point, so the tests go on before it has unloaded.
constexpr const char* kMenuUp = "scene loaded: MainGame | loaded: MarmoSplash, Menu, MainGame";

class GameAnalyticsInGameTest : public ::testing::Test {
 protected:
  // A new process as far as the once-per-process reports go.
  GameAnalyticsInGameTest() { flipride::TrovikAnalyticsBehaviour::ResetForTests(); }
  // Reset on the way out as well, so reports made by this test do not silence those of a later one
  // in the same process.
  ~GameAnalyticsInGameTest() override { flipride::TrovikAnalyticsBehaviour::ResetForTests(); }

  // Keeps the events in their recorded order, which the exact list comparisons rely on. rfind with
  // position 0 matches at the start alone: "Design:ItemUsed:" finds "Design:ItemUsed:Vehicle:..."
  // but not an event that has the words further in.
  static std::vector<std::string> Starting(const std::vector<std::string>& events, const std::string& prefix) {
    std::vector<std::string> found;
    std::copy_if(events.begin(), events.end(), std::back_inserter(found),
                 [&](const std::string& e) { return e.rfind(prefix, 0) == 0; });
    return found;
  }

  testsupport::TempDataFolder folder_{"gameanalyticsingame"};
};

TEST_F(GameAnalyticsInGameTest, RunStartsReportTheItemsUsedAndTheChallengesAttemptedTheDefaultsOnlyOnce) {
  servicestest::ShippedGame game;
  ASSERT_TRUE(game.loaded());
  // Cleared before Start, so the first list covers the boot as well as the run's start. The
  // default unlocks counted at the end may come from either.
  analyticstest::ClearProductEvents();
  game.Start();
  ASSERT_TRUE(game.StepUntilWritten("run started (1)", 1, kFrames));
  const std::vector<std::string> first = analyticstest::ProductEvents();

  EXPECT_EQ(Starting(first, "Design:ItemUsed:"),
            (std::vector<std::string>{"Design:ItemUsed:Vehicle:VCL_Trovik:Common",
                                      "Design:ItemUsed:VehicleColor:COL_Default:Common",
                                      "Design:ItemUsed:VehicleDeath:VFX_Death_Default:Common",
                                      "Design:ItemUsed:VehicleLanding:VFX_Landing_Default:Common",
                                      "Design:ItemUsed:VehicleTrail:VFX_Trail_Default:Common"}));
  const flipride::ChallengeManager* challenges = flipride::ChallengeManager::Instance();
  ASSERT_NE(challenges, nullptr);
  // The expected events are built from the challenges slotted now, not from fixed names, so other
  // challenge content does not break the test. Their order must match the slots.
  std::vector<std::string> attempted;
  for (const flipride::BaseChallenge* c : challenges->GetSlottedChallenges()) {
    attempted.push_back("Design:ChalAttempt:" + c->UniqueID().ToString());
  }
  ASSERT_FALSE(attempted.empty());
  EXPECT_EQ(Starting(first, "Design:ChalAttempt:"), attempted);
  const auto start = std::find(first.begin(), first.end(), "Progression:Start:Endless:world0");
  ASSERT_NE(start, first.end());
  EXPECT_EQ(*(start + 1), attempted.front()) << "the attempts follow the run's start";

  // The colour picked at random is reported as such; the scene loaded again
  // for the second run reports no default unlocks again.
  flipride::GameCardService::Instance()->SetCardTypeRandom(ZK::CardSystem::CardType::VehicleColor, true);
  // The first list is already a copy, so clearing here loses nothing and leaves the second list
  // with what follows the switch to a random colour.
  analyticstest::ClearProductEvents();
  ASSERT_TRUE(game.StepUntilWritten("run started (2)", 1, kFrames));
  const std::vector<std::string> second = analyticstest::ProductEvents();
  // The prefix stops before the colour's name because the pick is random. The count proves there
  // is one report, and the next check that it carries the Random part.
  const std::vector<std::string> colours = Starting(second, "Design:ItemUsed:VehicleColor:");
  ASSERT_EQ(colours.size(), 1u);
  EXPECT_EQ(colours.front().rfind("Design:ItemUsed:VehicleColor:Random:", 0), 0u) << colours.front();
  // Adds up both runs: one unlock in the first list and none in the second gives 1, while a repeat
  // after the scene reload would give 2.
  const auto trovikUnlocks = Starting(first, "Design:ItemUnlocked:Vehicle:VCL_Trovik").size() +
                             Starting(second, "Design:ItemUnlocked:Vehicle:VCL_Trovik").size();
  EXPECT_EQ(trovikUnlocks, 1u);
}

TEST_F(GameAnalyticsInGameTest, TheMenuIsNotQuietWhileABoxAChallengeOrARankUpWaits) {
  servicestest::ShippedGame game;
  ASSERT_TRUE(game.loaded());
  game.Start();
  ASSERT_TRUE(game.StepUntilWritten(kMenuUp, 1, kFrames));
  const flipride::IPromoMenu* menu = flipride::Port<flipride::IPromoMenu>::Current();
  ASSERT_NE(menu, nullptr);
  auto* lootboxes = ZK::LootBoxing::LootboxService::Instance();
  flipride::ChallengeManager* challenges = flipride::ChallengeManager::Instance();
  auto* rank = engine::AssetDatabase::Main().Find<flipride::PlayerRankSavedData>("PlayerRank");
  ASSERT_TRUE(lootboxes && challenges && rank);
  // The completed-challenge case below takes the front of this list, which needs at least one
  // entry.
  ASSERT_FALSE(challenges->GetSlottedChallenges().empty());

  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas below capture nothing; they receive
    // the services as arguments.
    void (*make)(ZK::LootBoxing::LootboxService&, flipride::ChallengeManager&, flipride::PlayerRankSavedData&);
    bool box, challenge, rankUp;
  };
  // The cases build on each other and nothing is undone between them, so their order matters. The
  // box queued in the second case is still waiting in the third, which therefore expects true,
  // true, false. The last sets the rank one above the last presented: with 1 presented, the rank
  // becomes 2.
  const Case cases[] = {
      {"a new player's menu", [](auto&, auto&, auto&) {}, false, false, false},
      {"a box in the inbox",
       [](auto& boxes, auto&, auto&) { boxes.AddToQueue(ZK::LootboxID("Box_Shop_Gem"), "Cheat"); }, true, false, false},
      {"and a completed challenge",
       [](auto&, auto& c, auto&) {
         c.GetSlottedChallenges().front()->SetChallengeState(flipride::ChallengeState::Completed);
       },
       true, true, false},
      {"and a rank not presented yet", [](auto&, auto&, auto& r) { r.SetCurrentRank(r.LastPresentedRank() + 1); }, true,
       true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // No frame is stepped between the change and the questions, so the menu has to answer from the
    // current state.
    c.make(*lootboxes, *challenges, *rank);
    EXPECT_EQ(menu->HasLootboxToOpen(), c.box);
    EXPECT_EQ(menu->HasChallengesToClaim(), c.challenge);
    EXPECT_EQ(menu->HasUnclaimedRankReward(), c.rankUp);
  }
}

// Logs through the tutorials' own analytics calls without playing a tutorial, which shows that the
// boot alone connected them to the product and attribution reporting.
TEST_F(GameAnalyticsInGameTest, TheBootInstallsTheTutorialsReporting) {
  servicestest::ShippedGame game;
  ASSERT_TRUE(game.loaded());
  game.Start();
  ASSERT_TRUE(game.StepUntilWritten(kMenuUp, 1, kFrames));
  analyticstest::ClearProductEvents();
  ZK::Tutorial::Analytics::LogTutorialStarted("ShopTutorial");
  ZK::Tutorial::Analytics::LogTutorialCompleted("ShopTutorial");
  ZK::Tutorial::Analytics::LogTutorialSkipped("RankUpTutorial");
  EXPECT_EQ(analyticstest::ProductEvents(),
            (std::vector<std::string>{"Progression:Start:Tutorials:ShopTutorial",
                                      "Progression:Complete:Tutorials:ShopTutorial",
                                      "Progression:Complete:TutorialsSkipped:RankUpTutorial"}));
  const auto attribution = flipride::PlatformServices::Current().attribution().recorder().Lines("event");
  ASSERT_FALSE(attribution.empty());
  // The last attribution event is still the completion of ShopTutorial although a skip was logged
  // after it: a skip must not count as a completion here.
  EXPECT_EQ(attribution.back()["name"], "af_tutorial_completion");
  EXPECT_EQ(attribution.back()["values"]["af_content"], "ShopTutorial");
}

}  // namespace
