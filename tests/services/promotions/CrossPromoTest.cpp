// The cross-promotion: the saved roll, the chance rule, remote overrides,
// the answers and the popup.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "gameplay/run/RunState.h"
#include "gameplay/run/ports/Port.h"
#include "services/conditions/TrovikConditions.h"
#include "services/crosspromo/CrossPromoController.h"
#include "services/crosspromo/UI_CrossPromoPopup.h"
#include "services/promotions/PromotionsTestSupport.h"

namespace promotest {
namespace {

using flipride::CrossPromoController;
using flipride::CrossPromoId;
using flipride::CrossPromoResponse;

// Checks when a cross-promotion is offered and what each answer to it leaves behind. The fixture
// wires one promotion, two conditions and a saved state into a controller, all as fixture members,
// so a test can change a threshold and ask the same controller again. An offer needs the
// conditions to hold, the chance to pass against the saved roll, and no earlier answer standing in
// the way. Answers go in through the controller or through the popup, and their effect is read
// back from the state, the opened links and the next offer. Time moves only when a test advances
// the clock.
TEST(CrossPromoRules, TheChanceIsAPercentageOfTheSavedRoll) {
  const struct {
    int chance;
    float roll;
    bool passes;
  } cases[] = {{3, 0.029f, true},   {3, 0.03f, false}, {3, 0.5f, false}, {0, 0.0f, false},
               {100, 0.999f, true}, {150, 1.0f, true}, {5, 0.049f, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.chance) + " " + std::to_string(c.roll));
    EXPECT_EQ(CrossPromoController::PassesChance(c.chance, c.roll), c.passes);
  }
}

// Starts with conditions that a fresh player fails, so a test that expects an offer has to call
// AllConditionsHold first.
class CrossPromoTest : public PromotionsTest {
 protected:
  CrossPromoTest() {
    data_.SetName("SignUp");
    data_.id = CrossPromoId::SIGN_UP;
    data_.urlToOpen = "https://example.org/sign-up";
    data_.interval = ZK::TimeSpan::FromHours(24);
    // With a chance of 100 even a roll of 0.999 passes, which keeps the random roll from deciding
    // tests about other rules.
    data_.chanceToEnter = 100;
    playtime_.playtime = ZK::TimeSpan::FromMinutes(10);
    rank_.rankRequirement = 2;
    // The list refers to the fixture's own conditions, so later changes to playtime_ or rank_
    // reach the promotion without rebuilding it.
    data_.conditions = {engine::Ref<flipride::BaseTrovikCondition>(&playtime_),
                        engine::Ref<flipride::BaseTrovikCondition>(&rank_)};
    state_.SetName("CrossPromoState");
    state_.CreateNewSaveData();
  }
  CrossPromoController* MakeController() {
    // Make runs this setup while the object is still inactive, so both references are in place
    // before the component wakes.
    auto* made = Make<CrossPromoController>("CrossPromo", [this](CrossPromoController& c) {
      c.popupData = &data_;
      c.state = &state_;
    });
    made->Initialize();
    return made;
  }
  // Every condition holds.
  void AllConditionsHold() {
    // A fresh player has no play time and rank 1, which zero thresholds accept.
    playtime_.playtime = ZK::TimeSpan();
    rank_.rankRequirement = 0;
  }

  flipride::CrossPromoData data_;
  flipride::PlaytimeCondition playtime_;
  flipride::RankCondition rank_;
  flipride::CrossPromoState state_;
};

TEST_F(CrossPromoTest, TheRollIsDrawnOncePerSave) {
  const float roll = state_.RollChance();
  const auto saved = state_.GetSaveData();
  ASSERT_TRUE(saved) << "a fresh state is written so that its roll stays";
  // The second state shares nothing with the first except the saved record, so an equal roll can
  // only have come from the save.
  flipride::CrossPromoState reloaded;
  reloaded.LoadSaveDataWrapper(ZK::SaveSystem::SaveDataWrapper(saved, 1));
  EXPECT_FLOAT_EQ(reloaded.RollChance(), roll);
}

TEST_F(CrossPromoTest, RemoteDataOverridesTheChanceAndTheThresholdsOnce) {
  // The three keys replace the chance, the play time in minutes and the rank; 30 becomes a
  // threshold of 30 minutes.
  data_.ApplyRemoteData(R"({"percent":2,"time":30,"rank":4})");
  EXPECT_EQ(data_.ChanceToEnter(), 2);
  const auto remote = data_.GetConditions();
  ASSERT_EQ(remote.size(), 2u);
  // The remote conditions keep the configured order, play time first and rank second. The
  // reference cast throws if an entry has another type.
  EXPECT_EQ(dynamic_cast<flipride::PlaytimeCondition&>(*remote[0]).playtime.Span(), ZK::TimeSpan::FromMinutes(30));
  EXPECT_EQ(dynamic_cast<flipride::RankCondition&>(*remote[1]).rankRequirement, 4);
  EXPECT_EQ(rank_.rankRequirement, 2) << "the configured conditions stay as they are";

  // Forgetting comes before each new text so that overrides from the previous case do not carry
  // over; otherwise the chance of 2 could still be seen here.
  data_.ForgetRemoteData();
  data_.ApplyRemoteData(R"({"rank":4})");
  EXPECT_EQ(data_.ChanceToEnter(), 100) << "a key left out keeps the configured value";
  EXPECT_EQ(dynamic_cast<flipride::PlaytimeCondition&>(*data_.GetConditions()[0]).playtime.Span(),
            ZK::TimeSpan::FromMinutes(10));

  data_.ForgetRemoteData();
  // A JSON null is valid text, unlike the broken one below: it counts as an answer that sets the
  // chance to 0 and leaves no conditions.
  data_.ApplyRemoteData("null");
  EXPECT_EQ(data_.ChanceToEnter(), 0);
  EXPECT_TRUE(data_.GetConditions().empty());

  data_.ForgetRemoteData();
  data_.ApplyRemoteData("{percent");
  EXPECT_FALSE(data_.IsRemoteDataEdited()) << "a malformed entry is ignored";
  EXPECT_EQ(data_.ChanceToEnter(), 100);
  // The log is not cleared during the test, so a count of one also shows that the null entry above
  // did not raise this error.
  EXPECT_EQ(log_.Count(engine::LogType::Error, "CrossPromo", "no cross-promotion data"), 1u);
}

TEST_F(CrossPromoTest, AgreeingOpensTheLinkOnceAndNeverShowsItAgain) {
  AllConditionsHold();
  CrossPromoController* controller = MakeController();
  const auto* due = controller->GetCrossPromoToShow();
  // The pointer must be checked before it is dereferenced for the answer.
  ASSERT_EQ(due, &data_);
  EXPECT_FALSE(controller->HaveShownCrossPromo(CrossPromoId::SIGN_UP));
  controller->HandleCrossPromoResponse(*due, CrossPromoResponse::AGREE);
  EXPECT_EQ(engine::Application::openedUrls(), std::vector<std::string>{"https://example.org/sign-up"});
  EXPECT_TRUE(controller->HaveShownCrossPromo(CrossPromoId::SIGN_UP));
  // 400 days is far beyond the 24-hour interval, so a missing offer here cannot be explained by
  // waiting.
  clock_.Advance(ZK::TimeSpan::FromDays(400));
  EXPECT_EQ(controller->GetCrossPromoToShow(), nullptr);
  EXPECT_EQ(engine::Application::openedUrls().size(), 1u);
}

TEST_F(CrossPromoTest, DecliningWaitsTheIntervalOfTrustedTime) {
  AllConditionsHold();
  CrossPromoController* controller = MakeController();
  controller->HandleCrossPromoResponse(data_, CrossPromoResponse::DISAGREE);
  // Declining counts as shown too, so this flag says that an answer was given, not that the player
  // agreed.
  EXPECT_TRUE(controller->HaveShownCrossPromo(CrossPromoId::SIGN_UP));
  EXPECT_TRUE(engine::Application::openedUrls().empty());
  // The boundary is inclusive: after 23:59:59 the promotion is still held back, and one second
  // later, at exactly 24 hours, it is due again.
  clock_.Advance(ZK::TimeSpan::FromHours(24) - ZK::TimeSpan::FromSeconds(1));
  EXPECT_EQ(controller->GetCrossPromoToShow(), nullptr);
  clock_.Advance(ZK::TimeSpan::FromSeconds(1));
  EXPECT_EQ(controller->GetCrossPromoToShow(), &data_);
}

TEST_F(CrossPromoTest, AFailingConditionOrALowChanceHidesIt) {
  CrossPromoController* controller = MakeController();
  EXPECT_EQ(controller->GetCrossPromoToShow(), nullptr) << "no play time, rank 1";
  // The conditions are made to pass before the chance drops to 0, so the second refusal can come
  // only from the chance.
  AllConditionsHold();
  data_.chanceToEnter = 0;
  EXPECT_EQ(controller->GetCrossPromoToShow(), nullptr);
}

TEST_F(CrossPromoTest, ThePopupAnswersOnceAndTheToggleMeansDontAsk) {
  AllConditionsHold();
  MakeController();
  flipride::UI_CrossPromoPopup* popup = Make<flipride::UI_CrossPromoPopup>("Popup", [](auto&) {});
  auto* close = Make<engine::Button>(
      "Close", [](auto&) {}, popup->transform());
  auto* toggle = Make<engine::Toggle>(
      "DontAsk", [](auto&) {}, popup->transform());
  // The button and toggle are children of the popup, so Make has already woken it without them.
  // Switching it off, assigning them and switching it on again lets it start with both in place.
  popup->gameObject()->SetActive(false);
  popup->closeButton = close;
  popup->dontAskAgainToggle = toggle;
  popup->gameObject()->SetActive(true);
  EXPECT_FALSE(toggle->isOn()) << "the toggle starts off";
  popup->SetUpCrossPromo(&data_);
  ASSERT_TRUE(popup->TryOpen());
  toggle->SetIsOn(true);
  close->Press();
  // The second press must add nothing, which the single stored id below confirms.
  close->Press();
  EXPECT_TRUE(state_.UserDoesNotWantToSeeItAnymore(CrossPromoId::SIGN_UP));
  EXPECT_EQ(state_.Data().dontAskAnymoreIds.size(), 1u);
  // With the toggle on, closing is stored as a lasting refusal, so no next show time is written as
  // it would be for a plain wait.
  EXPECT_TRUE(state_.Data().nextShowTime.empty());
}

}  // namespace
}  // namespace promotest
