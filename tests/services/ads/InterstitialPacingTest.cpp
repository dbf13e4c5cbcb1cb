// Interstitial pacing: counted runs, the time since the last ad, the gates
// before them and the remote "AdPressure" thresholds.
#include <gtest/gtest.h>

#include <map>

#include "core/collections/SettingsContainer.h"
#include "core/remote/BaseRemoteSettingsOptions.h"
#include "core/remote/ScriptedRemoteSettingsController.h"
#include "services/AdsTestSupport.h"
#include "services/remote/AnalyticsRemoteSettings.h"

namespace adstest {
namespace {

using engine::LogType;
using flipride::RunMode;

// Drives the pacing with a stopped clock and finished runs raised by hand. Settings are local, and
// Deliver can put remote ones over them.
class InterstitialPacingTest : public AdsTest {
 protected:
  InterstitialPacingTest() {
    // Three runs and a timer of 0, which switches the time rule off; tests of the other rules
    // change these before they make the manager.
    settings_.runCount = 3;
    settings_.adTimerInSeconds = 0.0f;
    settings_.remoteSettings = &remote_;
  }

  // A run mode is set before the manager is made, because the pacing refuses when there is none.
  // Endless is a mode whose finished runs count.
  flipride::InterstitialManager* MakePacing() {
    StartCore();
    rig_.state.SetNewMode(rig_.Mode("Endless", nullptr, RunMode::Endless));
    return Make<flipride::InterstitialManager>("Pacing", [this](flipride::InterstitialManager& m) {
      m.runState = &rig_.state;
      m.firstRunTutorial = &rig_.tutorial;
      m.dataSettings = &settings_;
    });
  }

  // The remote settings deliver these keys and values.
  void Deliver(std::map<std::string, std::string> values) {
    // Each delivery replaces the controller and so the whole configuration; keys from an earlier
    // call are gone.
    controller_ = std::make_unique<ZK::RemoteSettings::ScriptedRemoteSettingsController>(&options_);
    controller_->SetConfig(std::move(values));
    controller_->Initialize();
    // The request is reported as successful before the settings are handed on, so the listeners
    // read the new values.
    controller_->ReportRequestSuccess(ZK::RemoteSettings::RemoteSettingsStatus::Updated);
    remote_.OnSettingsAvailable(*controller_);
  }

  // Finishes one run and returns to the menu as the scene switcher does:
  // ask, show when the pacing allows, wait for the answer.
  bool FinishRunAndReturn() {
    // Raising the event lets the manager count the run first; asking before it would judge the
    // pacing one run too early.
    rig_.state.runFinished.Raise();
    if (!flipride::InterstitialManager::Instance()->ShouldShow("")) return false;
    bool shown = false;
    Ads().Interstitial()->Show("", [&](bool s) { shown = s; });
    engine_.StepFrame();
    return shown;
  }

  // Returns the numbers, from 1, of the runs that were followed by an ad.
  std::vector<int> ShownAfterRuns(int runs) {
    std::vector<int> shown;
    for (int run = 1; run <= runs; ++run) {
      if (FinishRunAndReturn()) shown.push_back(run);
    }
    return shown;
  }

  flipride::InterstitialSettings settings_;
  flipride::AnalyticsRemoteSettings remote_;
  ZK::RemoteSettings::BaseRemoteSettingsOptions options_;
  std::unique_ptr<ZK::RemoteSettings::ScriptedRemoteSettingsController> controller_;
  // Time stands still except for Advance, so the thresholds can be hit exactly.
  StoppedClock clock_;
};

// The count reaches 3 and goes back to 0 when the ad is shown, then reaches 3 again at run 6. Run
// 7 leaves it at 1.
TEST_F(InterstitialPacingTest, ThreeRunsAndNoTimeRuleShowAfterTheThirdAndSixthRunOnly) {
  MakePacing();
  std::vector<int> shown;
  for (int run = 1; run <= 7; ++run) {
    clock_.Advance(3600.0);  // time alone never passes the rule
    if (FinishRunAndReturn()) shown.push_back(run);
  }
  EXPECT_EQ(shown, (std::vector<int>{3, 6}));
  const auto design = Product().Lines("design");
  std::size_t watched = 0;
  // The event's name ends in the kind of run that came before the ad.
  for (const auto& line : design) watched += line["name"] == "InterstitialWatched:AfterEndless";
  EXPECT_EQ(watched, 2u);
}

// A run count of 0 switches the run rule off and leaves time alone to decide: 120.0 s refuses,
// 120.5 s passes, and the reward then puts the elapsed time back to 0.
TEST_F(InterstitialPacingTest, TheTimeRulePassesOnlyAfterMoreThanItsSecondsSinceTheLastAd) {
  settings_.runCount = 0;
  settings_.adTimerInSeconds = 120.0f;
  auto* pacing = MakePacing();
  clock_.Advance(120.0);
  EXPECT_FALSE(pacing->ShouldShow("")) << "exactly the threshold is not more";
  clock_.Advance(0.5);
  EXPECT_TRUE(pacing->ShouldShow(""));
  pacing->OnAdRewardReceived();
  EXPECT_FALSE(pacing->ShouldShow("")) << "a rewarded video restarts the timer";
}

// Closes one gate at a time and opens it again. That the pacing passes once more shows that this
// gate alone refused.
TEST_F(InterstitialPacingTest, EachGateRefusesInTurnEvenWhenTheCriteriaPass) {
  FakeShop& shop = shop_;
  flipride::ScopedPort<flipride::INoAdsShop> shopPort(&shop);
  auto* pacing = MakePacing();
  // Three finished runs meet the run rule. Nothing is shown afterwards, and asking does not use
  // the count up, so the criteria hold for the whole loop.
  for (int i = 0; i < 3; ++i) pacing->HandleOnRunFinished();
  auto* container = Make<ZK::SettingsContainer>("Settings", [](auto&) {});
  container->Initialize();

  struct Case {
    const char* name;
    std::function<void()> close;
    std::function<void()> open;
  };
  const Case gates[] = {
      {"no-ads reward granted", [&] { shop.bought = true; }, [&] { shop.bought = false; }},
      {"first-run tutorial unfinished", [&] { rig_.tutorial.finished = false; },
       [&] { rig_.tutorial.finished = true; }},
      {"interstitials switched off", [&] { container->showInterstitials = false; },
       [&] { container->showInterstitials = true; }},
      {"no run mode", [&] { rig_.state.SetNewMode(nullptr); },
       [&] { rig_.state.SetNewMode(rig_.Mode("Endless", nullptr)); }},
  };
  EXPECT_TRUE(pacing->ShouldShow(""));
  for (const Case& gate : gates) {
    SCOPED_TRACE(gate.name);
    gate.close();
    EXPECT_FALSE(pacing->ShouldShow(""));
    gate.open();
    EXPECT_TRUE(pacing->ShouldShow(""));
  }
}

// The shop and the tutorial write their names down when asked, so the journal shows the order. The
// tutorial refuses here, which ends the first question after two entries.
TEST_F(InterstitialPacingTest, TheNoAdsRewardIsAskedBeforeTheTutorial) {
  std::vector<std::string> journal;
  FakeShop& shop = shop_;
  shop.journal = &journal;
  flipride::ScopedPort<flipride::INoAdsShop> shopPort(&shop);
  AskedTutorial tutorial;
  tutorial.journal = &journal;
  auto* pacing = MakePacing();
  pacing->firstRunTutorial = &tutorial;
  EXPECT_FALSE(pacing->ShouldShow(""));
  EXPECT_EQ(journal, (std::vector<std::string>{"shop", "tutorial"}));
  journal.clear();
  shop.bought = true;
  EXPECT_FALSE(pacing->ShouldShow(""));
  EXPECT_EQ(journal, std::vector<std::string>{"shop"}) << "a granted no-ads reward decides alone";
  // The shop belongs to the fixture and outlives the local journal, so it must not keep pointing
  // to it.
  shop.journal = nullptr;
}

// Each case starts from a count of 0 and finishes one run through the event, so the count is 1 or
// 0.
TEST_F(InterstitialPacingTest, OnlyEndlessTimedAndShowdownRunsCountAndOnlyAfterTheTutorial) {
  auto* pacing = MakePacing();
  struct Case {
    RunMode mode;
    bool tutorialFinished;
    int counted;
  };
  const Case cases[] = {
      {RunMode::Endless, true, 1},       {RunMode::TimedLevel, true, 1}, {RunMode::ScoreShowdownEndless, true, 1},
      {RunMode::SeededEndless, true, 0}, {RunMode::Bonus, true, 0},      {RunMode::Endless, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    pacing->ResetInterstitials();
    rig_.tutorial.finished = c.tutorialFinished;
    rig_.state.SetNewMode(rig_.Mode("m" + std::to_string(static_cast<int>(c.mode)), nullptr, c.mode));
    rig_.state.runFinished.Raise();
    EXPECT_EQ(pacing->RunsSinceLastAd(), c.counted);
  }
  // The last case left the tutorial unfinished and the count at 0. The direct call skips both the
  // mode and the tutorial check and counts anyway.
  pacing->HandleOnRunFinished();
  EXPECT_EQ(pacing->RunsSinceLastAd(), 1) << "the level event's try-again counts whatever the mode";
}

// A key that is left out counts as 0, so {"Run":2} gives 2 runs and no time rule. When both are 0
// the remote values no longer apply, and the local 3 runs return even after an earlier remote
// delivery.
TEST_F(InterstitialPacingTest, RemoteAdPressureReplacesTheLocalThresholds) {
  MakePacing();
  struct Case {
    const char* name;
    std::string text;
    bool remote;
    int runs;
    float seconds;
  };
  const Case cases[] = {
      {"run rule alone", R"({"Run":2})", true, 2, 0.0f},
      {"all zero means local", R"({"Run":0,"Time":0})", false, 3, 0.0f},
      {"time rule alone", R"({"Time":120})", true, 0, 120.0f},
      {"both", R"({"Run":4,"Time":60})", true, 4, 60.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The unrelated shop entry shows that the pacing picks its own key out of the delivery.
    Deliver({{"001_AdPressure", c.text}, {"shop", "{}"}});
    EXPECT_EQ(settings_.isRemoteConfigured, c.remote);
    EXPECT_EQ(settings_.RunCount(), c.runs);
    EXPECT_FLOAT_EQ(settings_.AdTimerInSeconds(), c.seconds);
  }
}

// The remote 2 takes the place of the local 3, so ads follow runs 2 and 4, and run 5 leaves the
// count at 1.
TEST_F(InterstitialPacingTest, ARemoteRunRuleOfTwoShowsEverySecondRun) {
  MakePacing();
  Deliver({{"001_AdPressure", R"({"Run":2})"}});
  EXPECT_EQ(ShownAfterRuns(5), (std::vector<int>{2, 4}));
}

// A run rule of 2 is in force first, and each bad delivery must leave it so. Values that cannot be
// read are logged; a null, a missing entry or another version number is passed over without a
// word.
TEST_F(InterstitialPacingTest, ABrokenOrMissingRemoteValueLeavesWhatIsInForce) {
  MakePacing();
  Deliver({{"001_AdPressure", R"({"Run":2})"}});
  struct Case {
    const char* name;
    std::map<std::string, std::string> values;
    bool logged;
  };
  const Case cases[] = {
      {"not JSON", {{"001_AdPressure", "{Run: 5"}}, true},
      {"not an object", {{"001_AdPressure", "[5]"}}, true},
      {"not an integer", {{"001_AdPressure", R"({"Run":"5"})"}}, true},
      {"the JSON null", {{"001_AdPressure", "null"}}, false},
      {"only a newer version", {{"002_AdPressure", R"({"Run":9})"}}, false},
      {"no entry", {{"shop", "{}"}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the errors of the case before, so that the count belongs to this delivery.
    log_.Clear();
    Deliver(c.values);
    EXPECT_TRUE(settings_.isRemoteConfigured);
    EXPECT_EQ(settings_.RunCount(), 2);
    EXPECT_EQ(log_.Count(LogType::Error, "IntAdRemote", "Ignored remote AdPressure"), c.logged ? 1u : 0u);
  }
}

// An unknown mode costs only the analytics event: the count still goes back to 0, or the next run
// would bring another ad at once.
TEST_F(InterstitialPacingTest, AnInterstitialAfterARunModeWithoutAWatchedEventIsLoggedNotThrown) {
  auto* pacing = MakePacing();
  rig_.state.SetNewMode(rig_.Mode("Bonus", nullptr, RunMode::Bonus));
  for (int i = 0; i < 3; ++i) pacing->HandleOnRunFinished();
  EXPECT_NO_THROW(pacing->OnInterstitialShown());
  EXPECT_EQ(pacing->RunsSinceLastAd(), 0);
  EXPECT_EQ(log_.Count(LogType::Error, "Ads", "has no watched event"), 1u);

  // A mode that has a watched event reports as usual after the logged error.
  rig_.state.SetNewMode(rig_.Mode("Level", nullptr, RunMode::TimedLevel));
  pacing->OnInterstitialShown();
  EXPECT_EQ(Product().Lines("design").back()["name"], "InterstitialWatched:AfterLevel");
}

// The ad handler and the static instance both hold plain pointers to the manager, so both have to
// be null once it is destroyed.
TEST_F(InterstitialPacingTest, TheManagerIsTheLimiterUntilItGoes) {
  auto* pacing = MakePacing();
  auto* handler = dynamic_cast<flipride::QuandorAdsInterstitials*>(Ads().Interstitial());
  EXPECT_EQ(handler->limiter, pacing);
  EXPECT_EQ(flipride::InterstitialManager::Instance(), pacing);
  engine::Object::DestroyImmediate(pacing->gameObject());
  EXPECT_EQ(handler->limiter, nullptr);
  EXPECT_EQ(flipride::InterstitialManager::Instance(), nullptr);
  rig_.state.runFinished.Raise();  // nobody listens any more
}

}  // namespace
}  // namespace adstest
