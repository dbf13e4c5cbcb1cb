/*
 * Checks which compliment a landed jump earns and what the spawner then asks to have shown. The
 * fixture gives each set a single term, so the text alone tells which set was chosen. A completed
 * jump is raised on the run state, the spawner reacts, and a recording port keeps the texts and
 * their pools' templates in spawning order. Choosing a set and drawing a random term are also
 * tested directly, without an event.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/loop/HeadlessEngine.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Log.h"
#include "gameplay/RunTestSupport.h"
#include "gameplay/modes/IModeSettings.h"
#include "gameplay/run/ports/Port.h"
#include "gameplay/run/ports/PresentationPorts.h"
#include "gameplay/scoring/ComplimentSpawner.h"

namespace {

using namespace flipride;

// A mode that serves as its own settings object. The one flag switches between a mode with
// compliments and a timed one without; score is tracked in both.
class ComplimentMode : public runtest::RecordingMode, public IModeSettings {
 public:
  explicit ComplimentMode(bool compliments) : RecordingMode("Mode", nullptr), compliments_(compliments) {}
  const IModeSettings* Settings() const override { return this; }
  bool TracksScore() const override { return true; }
  bool TracksTime() const override { return !compliments_; }
  bool ComplimentLanding() const override { return compliments_; }
  JumpBonusScore* GetJumpBonusScore() const override { return nullptr; }
  JumpBonusTimeReduction* GetJumpBonusTimeReduction() const override { return nullptr; }
  ModeVisualSettings* VisualSettings() const override { return nullptr; }

 private:
  bool compliments_;
};

// Floating texts that only remember what was asked of them: a pool is a
// component naming its template, a floater a component on an object of its
// own.
class RecordingTexts : public IFloatingTexts {
 public:
  struct Pool : engine::Component {
    const engine::GameObject* floaterTemplate = nullptr;
  };
  struct Text : engine::Component {
    std::string text;
    float scale = 0;
    bool cut = false;
    bool anchored = false;
  };
  engine::Component* AddPool(engine::GameObject& host, const engine::GameObject* floaterTemplate) override {
    auto* pool = host.AddComponent<Pool>();
    pool->floaterTemplate = floaterTemplate;
    return pool;
  }
  engine::Component* Spawn(engine::Component* pool, const engine::GameObject*, engine::Vector3, float scale,
                           const std::string& text) override {
    auto* t = engine::GameObject::Create("Floater")->AddComponent<Text>();
    t->text = text;
    t->scale = scale;
    // Records the template the pool was made with, not the one passed in, so a test can see which
    // pool was used. This list and the shown texts grow together: the same index describes the
    // same floater.
    templates.push_back(pool ? static_cast<Pool*>(pool)->floaterTemplate : nullptr);
    shown.push_back(t);
    return t;
  }
  // Only sets a mark, so a test can still read the floater after it was cut. The cast requires a
  // component that came from Spawn.
  void CutShort(engine::Component* floater) override { static_cast<Text*>(floater)->cut = true; }
  void SetWorldAnchor(engine::Component* floater, engine::Vector3) override {
    static_cast<Text*>(floater)->anchored = true;
  }
  engine::Vector3 SpawnOffset(const engine::GameObject*) const override { return {}; }

  std::vector<Text*> shown;
  std::vector<const engine::GameObject*> templates;
};

// Each string fills both parts of a localized term, so a test can compare the same word with the
// term or with the text shown.
ComplimentSet Set(int threshold, std::vector<std::string> terms, int quality = 0) {
  ComplimentSet s;
  s.flipThreshold = threshold;
  s.complimentQuality = quality;
  for (const std::string& t : terms) s.localizedCompliments.push_back({t, t});
  return s;
}

JumpData Jump(int forward, int backward, bool perfect = false, float airtime = 1.0f) {
  JumpData d;
  d.flips.forwardFlips = forward;
  d.flips.backwardFlips = backward;
  d.perfect = perfect;
  d.airtime = airtime;
  return d;
}

class ComplimentSpawnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Two sets share threshold 2 to make a tie, which the first listed, TwoA, has to win.
    settings_.flipFCompliments = {Set(1, {"One"}), Set(2, {"TwoA"}), Set(2, {"TwoB"}), Set(3, {"Three"})};
    settings_.flipFBCompliments = {Set(2, {"Mixed"})};
    settings_.perfectFlipFCompliments = {Set(1, {"PerfectOne"})};
    settings_.airTimeCompliments = {Set(0, {"Hop"}), Set(2, {"BigAir"})};
    settings_.perfectFollower = marker_;
    settings_.complimentQualities = {quality1_, quality2_};
    rig_.state.SetNewMode(std::make_shared<ComplimentMode>(true));
    spawner_ = engine::GameObject::Create("Compliments")->AddComponent<ComplimentSpawner>();
    // These fields are filled in after AddComponent has returned, so the spawner cannot use them
    // earlier. Tests that raise a jump step one frame first.
    spawner_->runState = &rig_.state;
    spawner_->settings = &settings_;
  }

  // Declared first because members are built in order: the engine has to be up before the
  // initialisers below create their templates.
  engine::HeadlessEngine headless_;
  runtest::RunRig rig_;
  ComplimentSettings settings_;
  engine::GameObject* marker_ = engine::GameObject::CreateTemplate("Marker");
  engine::GameObject* quality1_ = engine::GameObject::CreateTemplate("Q1");
  engine::GameObject* quality2_ = engine::GameObject::CreateTemplate("Q2");
  RecordingTexts texts_;
  ScopedPort<IFloatingTexts> port_{&texts_};
  ComplimentSpawner* spawner_ = nullptr;
};

TEST_F(ComplimentSpawnerTest, TheHighestReachedThresholdWinsTheFirstListedOnTies) {
  struct Case {
    const char* name;
    JumpData jump;
    const char* text;  // null: no set
  };
  // Both lists for one flip hold a set at threshold 1, so the perfect case shows that the perfect
  // list is preferred. The backward flip has the default 1.0 s of airtime, enough for "Hop", yet
  // gets nothing: a jump with flips does not fall back to the airtime list.
  const Case cases[] = {
      {"two forward flips", Jump(2, 0), "TwoA"},
      {"one forward, one backward: the mixed list at 2", Jump(1, 1), "Mixed"},
      {"backward only: an empty list gives none", Jump(0, 1), nullptr},
      {"0.8 s in the air: threshold 0 only", Jump(0, 0, false, 0.8f), "Hop"},
      {"2.5 s in the air: up to 2", Jump(0, 0, false, 2.5f), "BigAir"},
      {"perfect single flip: the perfect list", Jump(1, 0, true), "PerfectOne"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ComplimentSet* set = ComplimentSpawner::ChooseSet(settings_, c.jump);
    if (!c.text) {
      EXPECT_EQ(set, nullptr);
      continue;
    }
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->localizedCompliments.front().term, c.text);
  }
}

TEST_F(ComplimentSpawnerTest, ALandingShowsItsComplimentCutsTheLastShortAndMarksPerfectFlips) {
  headless_.StepFrame();
  rig_.state.jumpCompleted.Raise(Jump(1, 0, true));
  ASSERT_EQ(texts_.shown.size(), 2u) << "the perfect marker and the compliment";
  EXPECT_EQ(texts_.templates[0], marker_);
  EXPECT_TRUE(texts_.shown[0]->anchored);
  EXPECT_EQ(texts_.shown[1]->text, "PerfectOne");
  EXPECT_EQ(texts_.templates[1], quality1_) << "quality 0 uses the default quality";
  // Three flips without a perfect landing add one text and no marker, so the count goes from 2 to
  // 3.
  rig_.state.jumpCompleted.Raise(Jump(3, 0));
  ASSERT_EQ(texts_.shown.size(), 3u);
  EXPECT_TRUE(texts_.shown[1]->cut) << "a new compliment cuts the previous one short";
  EXPECT_EQ(texts_.shown[2]->text, "Three");
}

TEST_F(ComplimentSpawnerTest, ATimedLevelShowsNoComplimentAndNoMarker) {
  rig_.state.SetNewMode(std::make_shared<ComplimentMode>(false));
  headless_.StepFrame();
  // The same jump gives a marker and a compliment in the test above; only the mode differs here.
  rig_.state.jumpCompleted.Raise(Jump(1, 0, true));
  EXPECT_TRUE(texts_.shown.empty());
}

TEST_F(ComplimentSpawnerTest, ASetOfSeveralTermsNeverRepeatsOneTwiceInARow) {
  const ComplimentSet set = Set(1, {"A", "B", "C"});
  LocalizedTerm previous;
  std::set<std::string> seen;
  // Each draw is told the previous term. Without that exclusion 200 draws from three terms would
  // almost surely repeat one, and this many also show that all three can come up.
  for (int i = 0; i < 200; ++i) {
    const LocalizedTerm next = set.GetRandomComplimentFromSet(previous);
    ASSERT_NE(next.term, previous.term);
    seen.insert(next.term);
    previous = next;
  }
  EXPECT_EQ(seen.size(), 3u);
  const ComplimentSet single = Set(1, {"Only"});
  EXPECT_EQ(single.GetRandomComplimentFromSet({"Only", "Only"}).term, "Only") << "a single term every time";
  // An empty set gives an empty term instead of indexing into nothing.
  EXPECT_TRUE(ComplimentSet{}.GetRandomComplimentFromSet({}).term.empty());
}

TEST_F(ComplimentSpawnerTest, AnEmptyTextIsReportedAndShownAnyway) {
  settings_.flipFCompliments = {Set(1, {""}, 2)};
  // The term gets a name while the text stays empty, so the report is about the text. Quality 2
  // selects the second template.
  settings_.flipFCompliments[0].localizedCompliments[0].term = "Compliment_Empty";
  headless_.StepFrame();
  // Capturing starts after the first frame, so messages from setting up are not among the entries.
  engine::LogCapture log;
  rig_.state.jumpCompleted.Raise(Jump(1, 0));
  ASSERT_EQ(texts_.shown.size(), 1u);
  EXPECT_EQ(texts_.shown[0]->text, "");
  EXPECT_EQ(texts_.templates[0], quality2_);
  const std::vector<engine::LogEntry> entries = log.entries();
  // Guards the call to back() below, which is undefined on an empty vector. Only the last entry is
  // examined, so others before it do no harm.
  ASSERT_FALSE(entries.empty());
  const std::string line = entries.back().message;
  EXPECT_NE(line.find("[Compliments] Invalid compliment string encountered. Please check compliment settings.\n"
                      "Quality: 2\nFlipThreshold: 1\nPerfect?: "),
            std::string::npos)
      << line;
}

}  // namespace
