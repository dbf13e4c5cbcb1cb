// The shipped consent screen over a core whose one service is the consent
// service: it shows the GDPR text of the term table and answers through
// taps of scripted input. Accepting stores the age restriction, then GDPR,
// then signals; declining keeps the answers; a player who accepted both is
// asked nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/RegisterGameTypes.h"
#include "core/lifecycle/Core.h"
#include "core/lifecycle/LifecycleTestSupport.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/asset/Prefab.h"
#include "engine/asset/TypeRegistry.h"
#include "engine/input/ScriptedTouchSource.h"
#include "engine/input/TouchInput.h"
#include "engine/localization/Localization.h"
#include "engine/localization/TermTable.h"
#include "engine/loop/HeadlessEngine.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Font.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/UISystem.h"
#include "presentation/ui/SplashScreenFade.h"
#include "services/consent/ConsentScreen_UI.h"
#include "services/consent/UserConsentService.h"

namespace {

using flipride::ConsentTypes;
using ZK::UserConsent::ConsentScreen_UI;
using ZK::UserConsent::ConsentStatus;
using ZK::UserConsent::UserConsentService;

// Drives the consent screen prefab from the loaded assets through scripted taps and reads the
// outcome from the consent service and a shared journal. SetUp builds a core with the consent
// service as its single creator and journals each consent change; Show adds the screen's own two
// signals to the same journal. One vector therefore fixes the order of events across both objects.
// A test first sets the stored answers, then calls Show and Tap, because what the screen asks
// depends on what the service holds when it starts. Refuse and the tests that prepare answers
// clear the journal afterwards, so preparation never counts as the screen's work.
class ConsentScreenTest : public lifecycletest::CoreTest {
 protected:
  // The database is bound to the registry first and the types are registered afterwards. That
  // order holds because nothing is loaded until SetUp, but a LoadFolder call moved into this
  // constructor would have to come after the registration.
  ConsentScreenTest() : db_(types_) { flipride::RegisterGameTypes(types_); }

  void SetUp() override {
    CoreTest::SetUp();
    ASSERT_TRUE(db_.LoadFolder(std::filesystem::path(FLIPRIDE_SOURCE_DIR) / "assets")) << db_.FailureLine();
    engine::Screen::ResetForTests();
    engine::Font::SetBackend(std::make_shared<engine::FixedMetricsFont>());
    // The term table is itself a loaded asset, so this must follow LoadFolder, and the language is
    // chosen before any screen can translate its text.
    engine::Localization::AddTable(db_.Find<engine::TermTable>("English"));
    engine::Localization::SetCurrentLanguage("English");
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::TouchInput::AddSource(touch_);
    auto& creator = Own<ZK::UserConsent::UserConsentServiceCreator>();
    creator.SetName("UserConsentService");
    creator.settings = db_.Find<ZK::UserConsent::UserConsentSettings>("UserConsentSettings");
    core_ = lifecycletest::MakeCore();
    // The creator needs its settings and its place in the list before Initialize, since the
    // service is fetched from the core right after that call.
    core_->serviceCreators.push_back(&creator);
    core_->Initialize();
    consent_ = ZK::Core::GetService<UserConsentService>();
    ASSERT_NE(consent_, nullptr);
    consent_->ConsentChanged.AddListener(ZK::Callback<ConsentTypes>::Bind(this, [this](ConsentTypes type) {
      journal_.push_back(type == ConsentTypes::GDPR ? "GDPR changed" : "AgeRestricted changed");
    }));
  }
  void TearDown() override {
    // The table and the font backend are set through static calls and would outlive this test, so
    // they are undone here before the base fixture ends.
    engine::Localization::Clear();
    engine::Font::SetBackend(nullptr);
    CoreTest::TearDown();
  }

  // The boot's copy of a refusal of the advertising SDK.
  void Refuse() {
    // With both answers at Denied, a later acceptance is a real change for each type and shows up
    // in the journal twice.
    consent_->SetConsentStatus(ConsentTypes::AgeRestricted, ConsentStatus::Denied);
    consent_->SetConsentStatus(ConsentTypes::GDPR, ConsentStatus::Denied);
    journal_.clear();
  }

  // The shipped prefab, started; the buttons take taps once their short
  // start delay is over.
  ConsentScreen_UI* Show() {
    const auto* prefab = db_.Find<engine::Prefab>("ConsentScreen");
    EXPECT_NE(prefab, nullptr);
    if (!prefab) return nullptr;
    ConsentScreen_UI* screen = engine::Instantiate(*prefab->root())->GetComponent<ConsentScreen_UI>();
    // Both listeners are added before the first frame is stepped. When everything is already
    // accepted, the screen signals without a tap, and a listener added after the frames would miss
    // it.
    screen->OnConsentGiven.AddListener(ZK::Callback<>::Bind(this, [this] { journal_.push_back("given"); }));
    screen->OnConsentDeclined.AddListener(ZK::Callback<>::Bind(this, [this] { journal_.push_back("declined"); }));
    engine_.StepFrames(40);
    return screen;
  }

  void Tap(engine::Button* button) {
    // A failed assertion in a helper leaves only the helper, so a null button marks the test as
    // failed while the lines after the Tap call still run.
    ASSERT_NE(button, nullptr);
    // The headless engine draws nothing, so the layout is brought up to date
    // here, as a drawn frame would.
    engine::UISystem::UpdateLayouts();
    std::array<engine::Vector3, 4> corners;
    button->GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
    // Corners 0 and 2 lie diagonally opposite, so their mean is the centre: (100, 200) and (300,
    // 260) would give a tap at (200, 230).
    const engine::Vector2 at{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    // The press is held over several stepped frames and the release gets frames of its own, so the
    // UI sees two separate states and not a touch that begins and ends between frames.
    touch_->Press(at);
    engine_.StepFrames(3);
    touch_->Release();
    engine_.StepFrames(2);
  }

  engine::HeadlessEngine engine_;
  engine::TypeRegistry types_;
  engine::AssetDatabase db_;
  std::shared_ptr<engine::ScriptedTouchSource> touch_ = std::make_shared<engine::ScriptedTouchSource>();
  // Declared after the database and the engine, so it is destroyed before them, while the settings
  // asset its creator refers to still exists.
  std::unique_ptr<ZK::Core> core_;
  UserConsentService* consent_ = nullptr;
  std::vector<std::string> journal_;
};

TEST_F(ConsentScreenTest, AcceptingSetsTheAgeRestrictionThenGdprThenSignals) {
  Refuse();
  ConsentScreen_UI* screen = Show();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->service, consent_);
  EXPECT_TRUE(journal_.empty()) << "nothing is answered before a tap";
  ASSERT_NE(screen->consentTxt.Get(), nullptr);
  EXPECT_EQ(screen->consentTxt->text(), engine::Localization::Translate("Consent/Gdpr").value_or("missing term"));

  Tap(screen->consentBtn.Get());
  EXPECT_EQ(journal_, (std::vector<std::string>{"AgeRestricted changed", "GDPR changed", "given"}));
  EXPECT_EQ(consent_->GdprAccepted(), ConsentStatus::Accepted);
  EXPECT_EQ(consent_->AgeRestrictedAccepted(), ConsentStatus::Accepted);
  EXPECT_TRUE(screen->IsAnswered());
  // The service's save text is read after the core has saved; an accepted answer appears in it as
  // 1.
  core_->Save();
  EXPECT_EQ(consent_->GetSaveData(), R"({"GdprAccepted":1,"AgeRestrictedAccepted":1})");

  // A second tap changes nothing.
  Tap(screen->consentBtn.Get());
  EXPECT_EQ(journal_.size(), 3u);
}

TEST_F(ConsentScreenTest, DecliningKeepsTheAnswersAndStillLetsThePlayerOn) {
  Refuse();
  ConsentScreen_UI* screen = Show();
  ASSERT_NE(screen, nullptr);
  Tap(screen->declineBtn.Get());
  EXPECT_EQ(journal_, (std::vector<std::string>{"declined"}));
  EXPECT_EQ(consent_->GdprAccepted(), ConsentStatus::Denied);
  EXPECT_EQ(consent_->AgeRestrictedAccepted(), ConsentStatus::Denied);
  EXPECT_TRUE(screen->IsAnswered());
  Tap(screen->consentBtn.Get());
  EXPECT_EQ(journal_, (std::vector<std::string>{"declined"})) << "the answered screen takes no more taps";
}

TEST_F(ConsentScreenTest, OneAnswerStillUndefinedIsAskedForToo) {
  // GDPR already holds the accepted value, so accepting on the screen changes just the age
  // restriction and the journal gets two entries instead of three.
  consent_->SetConsentStatus(ConsentTypes::GDPR, ConsentStatus::Accepted);
  journal_.clear();
  ConsentScreen_UI* screen = Show();
  ASSERT_NE(screen, nullptr);
  EXPECT_FALSE(screen->IsAnswered());
  Tap(screen->consentBtn.Get());
  EXPECT_EQ(journal_, (std::vector<std::string>{"AgeRestricted changed", "given"}));
  EXPECT_TRUE(consent_->GetUnsetConsent().empty());
}

TEST_F(ConsentScreenTest, BothAcceptedSignalsAtOnceAndHidesTheSplashLogo) {
  consent_->SetConsentStatus(ConsentTypes::AgeRestricted, ConsentStatus::Accepted);
  consent_->SetConsentStatus(ConsentTypes::GDPR, ConsentStatus::Accepted);
  journal_.clear();
  // The splash object has to exist before Show, because the screen hides it while starting up and
  // not in answer to a tap.
  engine::GameObject* splash = engine::GameObject::Create("Splash");
  splash->AddComponent<flipride::SplashScreenFade>();
  ConsentScreen_UI* screen = Show();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(journal_, (std::vector<std::string>{"given"}));
  EXPECT_TRUE(screen->IsAnswered());
  EXPECT_FALSE(splash->activeSelf());
  EXPECT_EQ(screen->consentTxt->text(), "") << "nothing to ask";
  Tap(screen->consentBtn.Get());
  EXPECT_EQ(journal_, (std::vector<std::string>{"given"})) << "the button is not bound";
}

}  // namespace
