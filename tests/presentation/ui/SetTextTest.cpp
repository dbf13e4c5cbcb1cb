/*
 * Checks the components that write a value into a label, and the fill bar, counter, timer and name
 * label that work with them. Make builds each object with a RectTransform first; a test then calls
 * the component directly and compares the label's text or a list filled by event callbacks. An
 * English term table is registered for the length of each test, which the localised test relies
 * on. Results are expected within the call itself, except for the animated bar and the name label,
 * which need stepped frames.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/localization/Localization.h"
#include "engine/localization/TermTable.h"
#include "engine/loop/HeadlessEngine.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localize.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "presentation/ui/Fillbar.h"
#include "presentation/ui/SetTextCore.h"

namespace {

using namespace flipride;

class SetTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    table_.language = "English";
    table_.terms["Test/Score"] = "Score {[0]} of {[1]}";
    // The list of tables is global, so whatever an earlier test left is dropped first. AddTable
    // gets a pointer to the member table_, and TearDown clears the list while that member still
    // exists.
    engine::Localization::Clear();
    engine::Localization::AddTable(&table_);
  }
  void TearDown() override { engine::Localization::Clear(); }

  template <class T>
  static T* Make(const char* name) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->AddComponent<engine::RectTransform>();
    return go->AddComponent<T>();
  }

  // Declared before the table, so the engine is built first and torn down last.
  engine::HeadlessEngine headless_;
  engine::TermTable table_;
};

TEST_F(SetTextTest, AValuePlaceholderIsRewrittenAndTheValueFormatted) {
  auto* text = Make<engine::Text>("Label");
  auto* set = text->gameObject()->AddComponent<SetTextUI>();
  set->textUI = text;
  set->stringFormat = "Score: [value]";
  set->SetText(5);
  EXPECT_EQ(text->text(), "Score: 5");
  // The rewritten format is stored back into the field: the placeholder [value] has become {0}
  // there, not just in the text shown.
  EXPECT_EQ(set->stringFormat, "Score: {0}");
  set->stringFormat = "{0:0.0} m";
  // 2.25 is exact in binary and lies midway between 2.2 and 2.3, so the expected 2.3 pins rounding
  // half away from zero; half to even would give 2.2.
  set->SetText(2.25f);
  EXPECT_EQ(text->text(), "2.3 m");
}

TEST_F(SetTextTest, ShowOnSetActivatesOnlyAnObjectThatIsItselfInactive) {
  auto* own = Make<SetTextEvent>("Own");
  own->showOnSet = true;
  own->gameObject()->SetActive(false);
  own->SetText("a");
  EXPECT_TRUE(own->gameObject()->activeSelf());

  engine::GameObject* parent = engine::GameObject::Create("Parent");
  auto* child = Make<SetTextEvent>("Child");
  child->transform()->SetParent(parent->transform());
  child->showOnSet = true;
  std::vector<std::string> seen;
  child->onTextChange.Connect([&](const std::string& t) { seen.push_back(t); });
  // Switching off the parent leaves the child's own flag on, so the child is hidden but not itself
  // inactive. SetText must then leave the parent off and still send its event.
  parent->SetActive(false);
  child->SetText("b");
  EXPECT_FALSE(parent->activeSelf());
  EXPECT_EQ(seen, (std::vector<std::string>{"b"}));
}

TEST_F(SetTextTest, ALocalisedTextOffersTheValueAsParameterZeroAndIgnoresTheFormat) {
  auto* text = Make<engine::Text>("Localised");
  auto* localize = text->gameObject()->AddComponent<engine::Localize>();
  localize->SetTerm("Test/Score");
  auto* set = text->gameObject()->AddComponent<SetTextLocalized>();
  set->localize = localize;
  set->textMesh = text;
  set->stringFormat = "ignored {0}";
  set->SetText(5);
  EXPECT_EQ(set->parameter1, "5");
  EXPECT_EQ(set->GetParameterValue("0"), std::optional<std::string>("5"));
  // No value is offered for index 1, and that is why {[1]} stays in the text as written while
  // {[0]} turns into 5.
  EXPECT_EQ(set->GetParameterValue("1"), std::nullopt);
  EXPECT_EQ(text->text(), "Score 5 of {[1]}");
  // A term without a translation is ignored.
  set->SetTerm(engine::LocalizedString("Test/Missing"));
  // The missing term must not replace the working one, so the label keeps a term that can be
  // translated.
  EXPECT_EQ(localize->term(), "Test/Score");
}

TEST_F(SetTextTest, AColourAnimationOfNoLengthEndsAtOnce) {
  auto* anim = Make<TextColorAnimation>("Anim");
  // No frame is stepped in this test, so a fade of zero length has to finish inside SetText. It
  // reports the last key, blue, once and never the first key, red.
  anim->fadeTime = 0.0f;
  anim->colorOverTime.SetKeys({{engine::Color::red(), 0.0f}, {engine::Color::blue(), 1.0f}}, {{1.0f, 0.0f}});
  std::vector<engine::Color> colours;
  int done = 0;
  anim->onColorChange.Connect([&](engine::Color c) { colours.push_back(c); });
  anim->whenDone.Connect([&] { ++done; });
  anim->SetText("go");
  EXPECT_EQ(colours, (std::vector<engine::Color>{engine::Color::blue()}));
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(anim->IsAnimating());
}

TEST_F(SetTextTest, AFillBarNeverLooksFullUntilTheCountIsComplete) {
  auto* image = Make<engine::Image>("Fill");
  image->type = engine::ImageType::Filled;
  auto* bar = image->gameObject()->AddComponent<Fillbar>();
  bar->fill = image;
  bar->visualBarFill = 0.95f;
  struct Case {
    std::uint32_t current, min, max;
    float fill;
  };
  // An unfinished count fills its share times 0.95: 5 of 10 gives 0.5 * 0.95 = 0.475 and 9 of 10
  // gives 0.855. A complete count jumps to 1, 12 of 10 is held at 1, and the empty range 3 to 3
  // gives 0 although 7 lies above it.
  const Case cases[] = {{5, 0, 10, 0.475f}, {9, 0, 10, 0.855f}, {10, 0, 10, 1.0f}, {12, 0, 10, 1.0f}, {7, 3, 3, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.current);
    // The same bar serves all cases. Going from 10 to 12 leaves the fill at 1, yet the call must
    // still return true.
    EXPECT_TRUE(bar->SetFill(c.current, c.min, c.max, false));
    EXPECT_NEAR(image->fillAmount(), c.fill, 1e-6f);
  }
}

TEST_F(SetTextTest, AnimatedFillRequestsMoveTheBarAndARepeatChangesNothing) {
  auto* image = Make<engine::Image>("Fill");
  auto* label = image->gameObject()->AddComponent<SetTextEvent>();
  std::vector<std::string> texts;
  label->onTextChange.Connect([&](const std::string& t) { texts.push_back(t); });
  auto* bar = image->gameObject()->AddComponent<Fillbar>();
  bar->fill = image;
  bar->txtElement = label;
  bar->animate = true;
  bar->animSpeed = 3.0f;
  bar->SetFillAndText(5, 10, true);
  bar->SetFillAndText(5, 10, true);  // same goal: no change, no text
  EXPECT_EQ(texts, (std::vector<std::string>{"5 / 10"}));
  EXPECT_TRUE(bar->IsAnimating());
  // A fresh bar moves up from -1 at 3 a second: 1.5 units take 30 frames.
  headless_.StepFrames(40);
  // The move takes 30 of the 40 frames, so ten are to spare before the bar has to be at rest.
  EXPECT_FALSE(bar->IsAnimating());
  EXPECT_FLOAT_EQ(image->fillAmount(), 0.5f);
  bar->SetFillAndText(5, 10, false);
  bar->SetFillAndText(5, 10, false);
  // Without animation a repeat is not filtered out: both calls send their text again, and with the
  // one from before that makes three.
  EXPECT_EQ(texts.size(), 3u);
}

TEST_F(SetTextTest, ACounterTellsUpFromDownAndAnEmptyTimerReportsNothing) {
  auto* counter = Make<Counter>("Counter");
  counter->lastValue = 3;
  std::vector<std::string> events;
  counter->onValueChanged.Connect([&](std::int32_t v) { events.push_back("changed " + std::to_string(v)); });
  counter->onValueUp.Connect([&](std::int32_t v) { events.push_back("up " + std::to_string(v)); });
  counter->onValueDown.Connect([&](std::int32_t v) { events.push_back("down " + std::to_string(v)); });
  // Setting the value it already has returns false and sends no event.
  EXPECT_FALSE(counter->SetValue(3));
  counter->Subtract(-2);
  counter->Add(0);
  counter->Add(-4);
  EXPECT_EQ(counter->LastValue(), 1);
  // Subtract(-2) raises 3 to 5, Add(0) stays silent and Add(-4) lowers 5 to 1. Each real change
  // sends the general event before the one for its direction.
  EXPECT_EQ(events, (std::vector<std::string>{"changed 5", "up 5", "changed 1", "down 1"}));
  // A sum past the int range wraps around instead of overflowing.
  counter->lastValue = std::numeric_limits<std::int32_t>::max();
  counter->Add(1);
  EXPECT_EQ(counter->LastValue(), std::numeric_limits<std::int32_t>::min());

  auto* timer = Make<UITimer>("Timer");
  std::vector<float> lerps;
  timer->onLerpChange.Connect([&](float v) { lerps.push_back(v); });
  timer->SetCurrent(3.0f);
  timer->SetMax(2.0f);
  timer->SetCurrent(1.0f);
  // The first call comes before a maximum is set and reports 0 instead of dividing. SetMax(2) then
  // gives 3 / 2, held at 1, and SetCurrent(1) gives 1 / 2 = 0.5.
  EXPECT_EQ(lerps, (std::vector<float>{0.0f, 1.0f, 0.5f}));
}

}  // namespace

// Notes, when it starts, that later starts of the frame have begun.
class StartMarker : public engine::Component {
 public:
  // Not owned. It has to be set before the object is first active, because Start writes through
  // it.
  std::vector<std::string>* journal = nullptr;
  void Start() override { journal->push_back("next component starts"); }
};

TEST_F(SetTextTest, ANameLabelShowsTheCasedNameWhenItStartsAndAfterEveryCaseChange) {
  engine::GameObject* go = engine::GameObject::Create("rusty old wheel");
  // Kept inactive while it is put together, so that no Start runs before the label and the journal
  // are in place.
  go->SetActive(false);
  auto* nameLabel = go->AddComponent<NameAsLabel>();
  // Added after the name label, so its start comes later in the same frame. A name written any
  // later than the label's own Start would land behind the marker's entry.
  auto* marker = go->AddComponent<StartMarker>();
  auto* label = Make<SetTextEvent>("Label");
  // The label is not assigned to the NameAsLabel anywhere; being a child of its object is the
  // whole link.
  label->transform()->SetParent(go->transform());
  std::vector<std::string> journal;
  label->onTextChange.Connect([&](const std::string& t) { journal.push_back(t); });
  marker->journal = &journal;
  go->SetActive(true);
  headless_.StepFrame();
  ASSERT_FALSE(journal.empty());
  EXPECT_EQ(journal.front(), "Rusty Old Wheel") << "shown before the frame's next start";
  EXPECT_FALSE(nameLabel->enabled()) << "written once";

  journal.clear();
  // The component is disabled by now and no frame follows, so SetCase itself must rename the
  // object and write the label.
  nameLabel->SetCase(ZK::StringCaseUtility::StringCases::UPPER);
  EXPECT_EQ(go->name(), "RUSTY OLD WHEEL");
  EXPECT_EQ(journal, (std::vector<std::string>{"RUSTY OLD WHEEL"}));
}
