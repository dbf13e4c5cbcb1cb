/*
 * Runs the whole boot in a headless engine and checks the progress it reports, what the loading
 * bar shows and the settings it leaves behind. The fixture's Boot builds the splash scene, steps
 * frames until progress reaches 1.0 and collects values, texts and frame numbers in members that
 * the tests then read. Preferences, screen, clock and the running core are reached through static
 * functions, so their state outlasts a single boot. Tests that boot repeatedly therefore shut the
 * core down, clear the progress and set the stored preference before each round. Scripted
 * measurements and consent answers come in through scoped ports.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/loop/Time.h"
#include "engine/platform/Screen.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/boot/BootTestSupport.h"
#include "gameplay/boot/GameInitializer.h"
#include "gameplay/boot/LoadingBar.h"
#include "gameplay/run/ports/Port.h"
#include "gameplay/run/ports/PresentationPorts.h"

namespace boottest {
namespace {

using flipride::GameInitializer;

struct Progress {
  int frame;
  float value;
};

// Measurements that end after their frames with a set average; what was
// asked for is kept.
class ScriptedMeasures : public flipride::IPerformanceMeasures {
 public:
  // Copied into a measurement when it starts, so set it before Boot.
  double averageMs = 0.0;
  std::vector<std::string> asked;

  std::unique_ptr<flipride::IPerformanceMeasure> Start(const std::string& category, const std::string& statName,
                                                       int frames) override {
    // Kept as one string, such as "Render/Gfx.PresentFrame/60", so a test can compare category,
    // statistic and frame count at once.
    asked.push_back(category + "/" + statName + "/" + std::to_string(frames));
    return std::make_unique<Measure>(engine::Time::frameCount() + frames, averageMs);
  }

 private:
  class Measure : public flipride::IPerformanceMeasure {
   public:
    // The end is an absolute frame number: a measurement of 60 frames started in frame 10 is done
    // from frame 70 on.
    Measure(int doneAtFrame, double ms) : doneAtFrame_(doneAtFrame), ms_(ms) {}
    bool IsDone() const override { return engine::Time::frameCount() >= doneAtFrame_; }
    // Before the end this gives -1, the same value that a scripted average of -1 gives afterwards.
    double MsTaken() const override { return IsDone() ? ms_ : -1.0; }

   private:
    int doneAtFrame_;
    double ms_;
  };
};

class GameInitializerTest : public ::testing::Test {
 protected:
  GameInitializerTest() {
    core.SetName("TestCore");
    core.save.secure.encrypted = false;
    coreTemplate = engine::GameObject::CreateTemplate("Core");
    coreTemplate->AddComponent<TestCoreBehaviour>()->core = &core;
    switcher.runState = &rig.state;
    switcher.menuState = &menu;
    switcher.firstRunTutorial = &rig.tutorial;
    engine::Screen::ResetForTests();
    // The clock is one object for the whole process, so a test that made it unsure would otherwise
    // affect the next one.
    Clock().confident = true;
  }
  // This body runs before the members are destroyed, so the core shuts down while the engine and
  // data folder still exist. OnInitialized is static, and clearing it keeps listeners from
  // reaching the next test.
  ~GameInitializerTest() override {
    engine::Screen::ResetForTests();
    if (ZK::Core* running = ZK::Core::Instance()) running->Shutdown();
    ZK::Core::OnInitialized.Clear();
  }

  // Puts the boot object (and a loading bar listening to it) into the
  // splash scene and runs until the boot is over.
  void Boot(int frames = 400) {
    // Stored under the scene's name and run by SceneWorld when that scene is built. A second Boot
    // replaces it.
    world.extras["MarmoSplash"] = [this](engine::Scene s) {
      engine::GameObject* barObject = engine::GameObject::Create("LoadingBar", s);
      bar = barObject->AddComponent<flipride::LoadingBar>();
      bar->loadingBar = barObject->AddComponent<engine::Image>();
      bar->loadingProgressText = engine::GameObject::Create("Percent", s)->AddComponent<engine::Text>();
      bar->versionText = engine::GameObject::Create("Version", s)->AddComponent<engine::Text>();
      engine::GameObject* bootObject = engine::GameObject::Create("Boot", s);
      // The object stays inactive while it is wired up. It is switched on last, when its fields
      // are set and both the bar and the recorder below are listening, so the first value, 0, is
      // not missed.
      bootObject->SetActive(false);
      boot = bootObject->AddComponent<GameInitializer>();
      boot->sceneSwitcher = &switcher;
      boot->coreTemplate = coreTemplate;
      bar->gameInitializer = boot;
      // The bar is enabled again so it listens before the boot starts.
      barObject->SetActive(false);
      barObject->SetActive(true);
      boot->loadProgress.AddListener(ZK::Callback<float>::Bind(this, [this](float v) {
        progress.push_back({engine::Time::frameCount(), v});
      }));
      bootObject->SetActive(true);
    };
    engine::SceneManager::LoadScene("MarmoSplash");
    // Ends at progress 1.0 or after `frames` steps, whichever comes first. A 1.0 left over from an
    // earlier boot would end the loop before its first step, which is why repeated boots clear
    // `progress`. The empty check must come first, since back() needs an element.
    for (int i = 0; i < frames && (progress.empty() || progress.back().value < 1.0f); ++i) {
      engine.StepFrame();
      // A text is kept only when it differs from the last one, so a frame without progress adds
      // nothing. The fill and version are read at the same moment and belong to the newest text.
      if (bar && (texts.empty() || texts.back() != bar->loadingProgressText->text())) {
        texts.push_back(bar->loadingProgressText->text());
        lastFill = bar->loadingBar->fillAmount();
        version = bar->versionText->text();
      }
      // Overwritten every frame while the boot object is known, so what remains is the state after
      // the last step: true means a measurement was still held then.
      if (boot) measureLeft = boot->measure() != nullptr;
    }
    // The splash scene, with the bar and the boot, goes away here.
    bar = nullptr;
    boot = nullptr;
    // The extra frames let the scene change finish, so that tests find the final set of loaded
    // scenes.
    engine.StepFrames(10);
  }

  std::vector<float> Values() const {
    std::vector<float> v;
    for (const auto& p : progress) v.push_back(p.value);
    return v;
  }

  // Declared first, so the engine is created before the other members and destroyed after them.
  engine::HeadlessEngine engine;
  runtest::TempDataFolder folder;
  SceneWorld world;
  runtest::RunRig rig;
  flipride::MenuState menu;
  flipride::SceneSwitcher switcher;
  ZK::Core core;
  engine::GameObject* coreTemplate = nullptr;
  GameInitializer* boot = nullptr;
  flipride::LoadingBar* bar = nullptr;
  std::vector<Progress> progress;
  std::vector<std::string> texts;
  float lastFill = 0.0f;
  std::string version;
  bool measureLeft = false;
};

TEST_F(GameInitializerTest, ProgressArrivesInOrderOneValuePerFrameAndTheBarShowsPercent) {
  Boot();
  // Compared exactly, so a missing, repeated or additional progress value fails the test.
  EXPECT_EQ(Values(), (std::vector<float>{0.0f, 0.05f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f}));
  // The scene switcher's first load takes one frame more (0.8 to 0.9).
  for (std::size_t i = 1; i < progress.size(); ++i) {
    // If 0.8 arrives in frame 20, 0.9 is expected in frame 22 and 1.0 in frame 23.
    EXPECT_EQ(progress[i].frame, progress[i - 1].frame + (progress[i].value == 0.9f ? 2 : 1)) << i;
  }
  ASSERT_EQ(texts.size(), progress.size());
  EXPECT_EQ(texts.front(), "0%");
  EXPECT_EQ(texts[1], "5%");
  EXPECT_EQ(texts.back(), "100%");
  EXPECT_FLOAT_EQ(lastFill, 1.0f);
  EXPECT_EQ(version, engine::Application::version());
  EXPECT_TRUE(core.IsInitialized());
  EXPECT_FALSE(engine::Screen::multiTouchEnabled());
  EXPECT_EQ(SceneWorld::Loaded(), "Menu+MainGame");
}

TEST_F(GameInitializerTest, WithoutTrustedTimeTheBarRisesTowardsPointEightForAtMostOneAndAHalfSeconds) {
  Clock().confident = false;
  Boot();
  const auto values = Values();
  const auto first = std::find(values.begin(), values.end(), 0.7f);
  const auto last = std::find(values.begin(), values.end(), 0.8f);
  // Both values must be present before the iterators are used: the lines below read the element
  // before `last` and step past it.
  ASSERT_NE(first, values.end());
  ASSERT_NE(last, values.end());
  EXPECT_TRUE(std::is_sorted(first, last + 1));
  // The wait itself stays below 0.8, so that value marks the end of the wait and not a point the
  // bar crept up to.
  EXPECT_LT(*(last - 1), 0.8f);
  // One value per frame of the wait: 1.5 s of 1/60 s frames.
  EXPECT_NEAR(static_cast<double>(last - first), 91.0, 2.0);
}

TEST_F(GameInitializerTest, TheFrameRateFollowsAThirtyHertzDisplayOnly) {
  for (float hz : {30.0f, 60.0f, 90.0f, 120.0f}) {
    engine::Resolution r = engine::Screen::currentResolution();
    r.refreshRateHz = hz;
    engine::Screen::SetCurrentResolution(r);
    // A stored 0 means the device was already found not slow, so these boots neither measure nor
    // reduce the resolution.
    engine::PlayerPrefs::SetInt(GameInitializer::SLOW_PRESENT_FRAME_KEY, 0);
    progress.clear();
    if (ZK::Core* running = ZK::Core::Instance()) running->Shutdown();
    Boot();
    EXPECT_EQ(engine::Time::targetFrameRate(), hz == 30.0f ? 30 : 60) << hz;
  }
}

TEST_F(GameInitializerTest, TheGpuCheckMeasuresOnceAndReducesTheResolutionOfSlowDevices) {
  struct Case {
    // -1 stands for no stored answer; the key is then deleted, not written.
    int stored;
    double presentMs;
    int storedAfter;
    bool reduced;
    bool measured;
  };
  ScriptedMeasures measures;
  flipride::ScopedPort<flipride::IPerformanceMeasures> port{&measures};
  // The first three cases measure: 5.0 ms counts as slow, while 4.0 ms and a result of -1 do not.
  // The last two have a stored answer, which wins over the 5.0 ms on offer without a new
  // measurement.
  for (const Case c : {Case{-1, 5.0, 1, true, true}, Case{-1, 4.0, 0, false, true}, Case{-1, -1.0, 0, false, true},
                       Case{1, 5.0, 1, true, false}, Case{0, 5.0, 0, false, false}}) {
    SCOPED_TRACE(::testing::Message() << "stored " << c.stored << " ms " << c.presentMs);
    // Full size is restored for each case, because the one before may have left the screen
    // reduced.
    engine::Screen::SetCurrentResolution(engine::Resolution{1080, 2400, 60.0f});
    engine::Screen::SetResolution(1080, 2400, false);
    if (c.stored == -1) {
      engine::PlayerPrefs::DeleteKey(GameInitializer::SLOW_PRESENT_FRAME_KEY);
    } else {
      engine::PlayerPrefs::SetInt(GameInitializer::SLOW_PRESENT_FRAME_KEY, c.stored);
    }
    measures.averageMs = c.presentMs;
    measures.asked.clear();
    progress.clear();
    if (ZK::Core* running = ZK::Core::Instance()) running->Shutdown();
    Boot();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(GameInitializer::SLOW_PRESENT_FRAME_KEY, -1), c.storedAfter);
    // The reduced size is about 5/7 of each side: 1080 gives 771.4 and 2400 gives 1714.3, both
    // without their fractions.
    EXPECT_EQ(engine::Screen::width(), c.reduced ? 771 : 1080);
    EXPECT_EQ(engine::Screen::height(), c.reduced ? 1714 : 2400);
    EXPECT_EQ(measures.asked,
              c.measured ? std::vector<std::string>{"Render/Gfx.PresentFrame/60"} : std::vector<std::string>{});
    EXPECT_FALSE(measureLeft);
  }
}

// min(display refresh rate, target frame rate): a 30 Hz display measures 30
// frames, a 120 Hz one the 60 of the frame rate.
TEST_F(GameInitializerTest, TheMeasurementCoversOneSecondOfFrames) {
  ScriptedMeasures measures;
  flipride::ScopedPort<flipride::IPerformanceMeasures> port{&measures};
  for (float hz : {30.0f, 120.0f}) {
    engine::Resolution r = engine::Screen::currentResolution();
    r.refreshRateHz = hz;
    engine::Screen::SetCurrentResolution(r);
    // Each boot leaves an answer behind, so the key must go again or the second round would not
    // measure.
    engine::PlayerPrefs::DeleteKey(GameInitializer::SLOW_PRESENT_FRAME_KEY);
    progress.clear();
    if (ZK::Core* running = ZK::Core::Instance()) running->Shutdown();
    Boot();
  }
  // The list is not cleared between the boots, so it shows both requests in order.
  EXPECT_EQ(measures.asked, (std::vector<std::string>{"Render/Gfx.PresentFrame/30", "Render/Gfx.PresentFrame/60"}));
}

TEST_F(GameInitializerTest, WithoutAMeasurementTheDeviceCountsAsNotSlow) {
  Boot();
  // The fallback of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(engine::PlayerPrefs::GetInt(GameInitializer::SLOW_PRESENT_FRAME_KEY, -1), 0);
}

// The advertising SDK's answer goes into both consents, age restriction
// first; then the consent screen is asked for, and while it is up the boot
// stays at 0.3.
class JournalConsent : public flipride::IUserConsent, public flipride::IConsentScreen {
 public:
  bool publisher = false;
  bool needed = true;
  // An absolute frame number; with the initial -1 the screen counts as answered from the start.
  int answerAtFrame = -1;
  std::vector<std::string> journal;
  bool PublisherConsent() const override { return publisher; }
  void SetConsentStatus(flipride::ConsentTypes type, bool accepted) override {
    journal.push_back(std::string(type == flipride::ConsentTypes::GDPR ? "GDPR" : "AgeRestricted") + "=" +
                      (accepted ? "yes" : "no"));
  }
  // The result tells the boot whether there is a screen to wait for; false lets it go on without
  // an answer.
  bool Open() override {
    journal.push_back(needed ? "screen up" : "no screen");
    return needed;
  }
  bool IsAnswered() const override { return engine::Time::frameCount() >= answerAtFrame; }
};

class GameInitializerConsentTest : public GameInitializerTest {
 protected:
  // Boots with the screen answered 120 frames after the start; the frame of
  // the progress value 0.4, which follows the consent step.
  int BootWithConsent(bool needed) {
    consent.needed = needed;
    // 120 frames are far more than an unhindered boot needs to reach 0.4, so the two tests can
    // tell waiting from not waiting.
    consent.answerAtFrame = engine::Time::frameCount() + 120;
    Boot(600);
    for (const Progress& p : progress)
      if (p.value == 0.4f) return p.frame;
    // Means 0.4 never came. That fails the comparison in the first test; in the second, the full
    // list of values catches it.
    return -1;
  }

  // Declared before the two ports that point to it, so it is destroyed after them.
  JournalConsent consent;
  flipride::ScopedPort<flipride::IUserConsent> consentPort{&consent};
  flipride::ScopedPort<flipride::IConsentScreen> screenPort{&consent};
};

TEST_F(GameInitializerConsentTest, AConsentScreenHoldsTheBootUntilItIsAnswered) {
  const int after = BootWithConsent(true);
  EXPECT_EQ(consent.journal, (std::vector<std::string>{"AgeRestricted=no", "GDPR=no", "screen up"}));
  EXPECT_GE(after, consent.answerAtFrame) << "the boot went on before the answer";
  EXPECT_EQ(SceneWorld::Loaded(), "Menu+MainGame");
}

TEST_F(GameInitializerConsentTest, WithoutAScreenToShowTheBootGoesStraightOn) {
  const int after = BootWithConsent(false);
  EXPECT_EQ(consent.journal, (std::vector<std::string>{"AgeRestricted=no", "GDPR=no", "no screen"}));
  EXPECT_LT(after, consent.answerAtFrame);
  EXPECT_EQ(Values(), (std::vector<float>{0.0f, 0.05f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f}));
}

}  // namespace
}  // namespace boottest
