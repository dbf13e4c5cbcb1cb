/*
 * Tests the revive popup and the jump score text on a headless engine whose time moves only when a
 * test steps it. A revive offer travels from the run state's revivePrompted event to the HUD,
 * which opens the popup after a delay; the answer returns through reviveAnswered and is noted by
 * the fixture as text. The score text is driven directly through its update methods.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/ScriptedTouchSource.h"
#include "engine/input/TouchInput.h"
#include "engine/loop/HeadlessEngine.h"
#include "engine/loop/Time.h"
#include "gameplay/RunTestSupport.h"
#include "gameplay/boot/Autoplay.h"
#include "gameplay/modes/EndlessModeSettings.h"
#include "gameplay/modes/ReviveQualification.h"
#include "screens/hud/HUD.h"
#include "screens/hud/JumpScoreText.h"
#include "screens/revive/RevivePopup.h"

namespace flipride {
namespace {

class RevivePopupTest : public ::testing::Test {
 protected:
  RevivePopupTest() {
    engine::TouchInput::AddSource(touch);
    settings.revive.runState = &rig.state;
    settings.revive.hardCurrencyReviveSettings.amount = 10;
    engine::GameObject* go = engine::GameObject::Create("HUD");
    // The object stays inactive while components are added and wired, so both have their run state
    // and settings before they wake.
    go->SetActive(false);
    popup = go->AddComponent<RevivePopup>();
    popup->runState = &rig.state;
    popup->endlessModeSettings = &settings;
    // Fixed here so that the tests step known times, not the popup's own.
    popup->timeout = 4.0f;
    // With the HUD's delay of about a second, autoplay answers some 1.5 s after an offer, which is
    // why the autoplay test steps 1.6 s for each.
    popup->autoplayAnswerDelay = 0.5f;
    hud = go->AddComponent<HUD>();
    hud->runState = &rig.state;
    hud->revivePopup = popup;
    go->SetActive(true);
    // Notes each answer by its enum name, in order, so a test can compare the whole sequence and
    // catch a repeated answer.
    rig.state.reviveAnswered.AddListener(ZK::Callback<RevivalState>::Bind(
        this, [this](RevivalState answer) { answers.push_back(std::string(engine::EnumToName(answer))); }));
    rig.state.SetNewMode(rig.Mode("Run", nullptr));
    rig.state.StartRun();
  }
  // The touch source and the autoplay switch are static state, so both are undone here or they
  // would leak into the next test.
  ~RevivePopupTest() override {
    engine::TouchInput::RemoveSource(touch);
    Autoplay::Reset();
  }

  // An offer of the run, as the revive flow makes it.
  void Offer() {
    // The qualification goes in before the event is raised, so the tracker already holds the
    // record that receives the time shown.
    rig.state.StatTracker()->AddRevive(std::make_shared<ReviveQualificationData>(ReviveQualification::Distance, 100));
    rig.state.revivePrompted.Raise();
  }

  engine::HeadlessEngine engine;
  runtest::RunRig rig;
  EndlessModeSettings settings;
  std::shared_ptr<engine::ScriptedTouchSource> touch = std::make_shared<engine::ScriptedTouchSource>();
  RevivePopup* popup = nullptr;
  HUD* hud = nullptr;
  std::vector<std::string> answers;
};

TEST_F(RevivePopupTest, TheHudOpensThePopupASecondAfterTheOfferWithThePriceOfTheNextRevive) {
  // One revive has been claimed already, which takes the price from the base of 10 to the 20
  // expected below.
  rig.state.StatTracker()->AddReviveClaimResult(true, 1.0f);
  Offer();
  // 0.9 s is just short of the HUD's delay and the next 0.2 s carries it to 1.1 s, so the opening
  // is pinned between the two.
  engine.StepSeconds(0.9);
  EXPECT_FALSE(popup->IsOpen());
  engine.StepSeconds(0.2);
  EXPECT_TRUE(popup->IsOpen());
  EXPECT_EQ(popup->HardPrice().amount, 20);
}

TEST_F(RevivePopupTest, UnderAutoplayTheFirstOfferOfARunIsTakenAndTheSecondTurnedDown) {
  Autoplay::SetEnabled(true);
  Offer();
  engine.StepSeconds(1.6);
  Offer();
  engine.StepSeconds(1.6);
  EXPECT_EQ(answers, (std::vector<std::string>{"Success", "Cancelled"}));
  // How long the last offer was shown goes with its qualification.
  EXPECT_NEAR(rig.state.StatTracker()->LastReviveQualification()->timeShown, 0.5f, 0.05f);
}

TEST_F(RevivePopupTest, APersonAcceptsWithAPressOrLetsTheOfferTimeOut) {
  // Opened directly, without the HUD's delay, so the 4 s timeout counts from this call.
  popup->Open();
  engine.StepFrame();
  touch->Press();
  engine.StepFrame();
  // Let go before the second offer, which has to run out with no touch at all.
  touch->Release();
  popup->Open();
  engine.StepSeconds(3.9);
  EXPECT_EQ(answers, (std::vector<std::string>{"Success"})) << "before the timeout";
  engine.StepSeconds(0.2);
  EXPECT_EQ(answers, (std::vector<std::string>{"Success", "Timeout"}));
  // Another full timeout passes to show that an answered popup does not answer again.
  engine.StepSeconds(4.1);
  EXPECT_EQ(answers.size(), 2u);
}

class JumpScoreTextTest : public ::testing::Test {
 protected:
  // Must stay above the text: members are initialized in order, and creating the game object needs
  // a running engine.
  engine::HeadlessEngine engine;
  JumpScoreText* text = engine::GameObject::Create("Text")->AddComponent<JumpScoreText>();
};

TEST_F(JumpScoreTextTest, ALockedTextShowsNoPointsAndTheSizeFollowsTheFlips) {
  // Sizes grow with the flips and stop at the largest, so 9 flips give 56. Locked overrides both
  // values: 3 flips show +0 at 36, the size of a single flip.
  struct Case {
    const char* name;
    std::int32_t flips;
    bool locked;
    std::string shown;
    float size;
  } cases[] = {{"one flip", 1, false, "+1", 36.0f},
               {"three flips", 3, false, "+3", 44.0f},
               {"more flips than sizes", 9, false, "+9", 56.0f},
               {"locked", 3, true, "+0", 36.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    text->UpdateScore(c.flips, c.flips, false, c.locked);
    EXPECT_EQ(text->Text(), c.shown);
    EXPECT_FLOAT_EQ(text->FontSize(), c.size);
    EXPECT_EQ(text->IsLocked(), c.locked);
  }
  text->UpdateCurrency(2, 4, true);
  EXPECT_EQ(text->Text(), "+<sprite=2>4");
  EXPECT_TRUE(text->IsPerfect());
  text->UpdateTimeReduction(2, 1.25f, false);
  EXPECT_EQ(text->Text(), "1.25 s");
}

TEST_F(JumpScoreTextTest, AFinishedTextKeepsItsValueAndGoesAfterItsDelay) {
  // The reference turns false once the object is destroyed, which the raw text pointer could not
  // tell.
  engine::Ref<engine::GameObject> object = text->gameObject();
  text->UpdateScore(2, 4, true, false);
  text->HandleJumpComplete();
  // Comes after completion, so it is ignored: the text stays at +4 and does not become +9.
  text->UpdateScore(3, 9, false, false);
  EXPECT_EQ(text->Text(), "+4");
  engine.StepSeconds(0.1);
  EXPECT_TRUE(object);
  // 0.3 s in total by now, so the removal delay lies between 0.1 and 0.3 s.
  engine.StepSeconds(0.2);
  EXPECT_FALSE(object);
}

}  // namespace
}  // namespace flipride
