/*
 * Checks the small presentation helpers: number and term formatting, limited random draws, sprite
 * lookups, link opening, a sheet animation, a content panel and a routine holder. UtilitiesTest
 * calls its helpers directly with an English and a German table registered, and steps no frames.
 * The fixtures built on UIFixture supply a screen and an engine, so that taps, frames and the
 * object tree take part.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/localization/Localization.h"
#include "engine/localization/TermTable.h"
#include "engine/math/Random.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITestUtil.h"
#include "presentation/ui/OneTimeRoutine.h"
#include "presentation/ui/SpriteLookups.h"
#include "presentation/ui/SpriteSheetAnimation.h"
#include "presentation/ui/TextLinkOpener.h"
#include "presentation/ui/UI_BaseDynamicContentPanel.h"
#include "presentation/ui/Utilities.h"

namespace {

using namespace flipride;

class UtilitiesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    english_.language = "English";
    english_.culture = "en-US";
    english_.terms["Test/Of"] = "{[0]} of {[1]}";
    german_.language = "German";
    german_.culture = "de-DE";
    engine::Localization::Clear();
    // English goes in first, and the number cases expect its separators without any language being
    // chosen.
    engine::Localization::AddTable(&english_);
    engine::Localization::AddTable(&german_);
  }
  void TearDown() override { engine::Localization::Clear(); }
  engine::TermTable english_, german_;
};

TEST_F(UtilitiesTest, LargeNumbersAreCutToFiveFiguresAndASuffix) {
  struct Case {
    std::int32_t amount;
    const char* text;
  };
  // Figures are cut and not rounded: 1234567 becomes 1.234 M, and 999999 stays at 999.9 K instead
  // of turning into 1 M. 99998 is the last amount written in full. Trailing zeros are dropped, and
  // a negative amount is shortened like a positive one.
  const Case cases[] = {
      {0, "0"},
      {-9998, "-9,998"},
      {99998, "99,998"},
      {99999, "99.99 K"},
      {100000, "100 K"},
      {123456, "123.4 K"},
      {1234567, "1.234 M"},
      {12345678, "12.34 M"},
      {999999, "999.9 K"},
      {1000000, "1 M"},
      {999999999, "999.9 M"},
      {1000000000, "1 B"},
      {2147483647, "2.147 B"},
      {-123456, "-123.4 K"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amount);
    EXPECT_EQ(Utilities::ToLargeNumberString(c.amount), c.text);
  }
  engine::Localization::SetCurrentLanguage("German");
  // The amount is below the shortening limit, so the group separator is the one thing that changes
  // with the language.
  EXPECT_EQ(Utilities::ToLargeNumberString(99998), "99.998");
}

TEST_F(UtilitiesTest, RandomDrawsWithALimitOfDuplicatesEndEvenWhenNothingIsLeft) {
  std::vector<std::int32_t> numbers{0, 1};
  // The upper bound is left out and each number may occur once. With 0 and 1 already drawn, 2 is
  // the sole number left; it is returned and added to the list.
  EXPECT_EQ(Utilities::GetRandomWithDuplicates(numbers, 0, 3, 1), 2);
  EXPECT_EQ(numbers, (std::vector<std::int32_t>{0, 1, 2}));
  engine::LogCapture log;
  // All three numbers are used up, so the draw falls back to the lower bound, logs one error and
  // leaves the list as it is.
  EXPECT_EQ(Utilities::GetRandomWithDuplicates(numbers, 0, 3, 1), 0);
  EXPECT_EQ(numbers.size(), 3u);
  EXPECT_EQ(log.Count(engine::LogType::Error), 1u);
  EXPECT_EQ(Utilities::GetRandomWithDuplicates(numbers, 5, 5, 1), 5) << "an empty range ends too";

  engine::SeededRandom random(7);
  const ZK::MinMaxInt range{3, 4};
  EXPECT_EQ(Utilities::GetRandom(range, random), 3);
  // Clockwise turns (x, y) into (y, -x), and counterclockwise into (-y, x).
  EXPECT_EQ(Utilities::PerpendicularClockwise({1, 2}), engine::Vector2(2, -1));
  EXPECT_EQ(Utilities::PerpendicularCounterClockwise({1, 2}), engine::Vector2(-2, 1));
}

TEST_F(UtilitiesTest, TermPlaceholdersAreFilledByPosition) {
  EXPECT_EQ(LocalizedTermExtensions::Replace(engine::LocalizedString("Test/Of"), {3, 5}), "3 of 5");
  // A placeholder without a value stays in the text as written.
  EXPECT_EQ(LocalizedTermExtensions::Replace(engine::LocalizedString("Test/Of"), {3}), "3 of {[1]}");
}

TEST_F(UtilitiesTest, SpritesByValueTakeTheLargestThresholdNotAbove) {
  engine::Sprite none("None"), zero("Zero"), ten("Ten"), fifty("Fifty");
  ZK::UI_Kit::Sprites::Lookups::SpriteByValue byValue;
  byValue.defaultTexture = &none;
  // A threshold includes its own value: 9 still falls under 0, while 10 takes the second sprite.
  // Anything above 50 keeps the last one, and -1 lies below all of them and gets the default.
  byValue.lookups = {{0, &zero}, {10, &ten}, {50, &fifty}};
  EXPECT_EQ(byValue.Get(9), &zero);
  EXPECT_EQ(byValue.Get(10), &ten);
  EXPECT_EQ(byValue.Get(1000), &fifty);
  EXPECT_EQ(byValue.Get(-1), &none);

  engine::SpriteAtlas atlas;
  atlas.sprites = {&zero, &ten};
  ZK::UI_Kit::Sprites::Lookups::AtlasLookups lookups;
  lookups.atlas = &atlas;
  lookups.lookups = {{"gem", "Zero"}};
  // The sprite Zero is already the target of gem, so Ten alone is added, under its own name, which
  // makes two entries.
  lookups.AddAllFromAtlas();
  EXPECT_EQ(lookups.Get("gem"), "Zero");
  EXPECT_EQ(lookups.Get("Ten"), "Ten");
  EXPECT_EQ(lookups.Get("Zero"), "") << "already named by a lookup";
  EXPECT_EQ(lookups.lookups.size(), 2u);
}

TEST(LinkOpenerTest, OnlyWebAddressesAreOpened) {
  struct Case {
    const char* url;
    bool opened;
  };
  const Case cases[] = {
      {"https://chat.example.org/invite", true},
      {"http://example.org", true},
      {"HTTPS://EXAMPLE.ORG", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"https://", false},
      {"https:///path", false},
      {"https://a b", false},
      {"https://x\n;rm -rf /", false},
      {"ftp://example.org", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(TextLinkOpener::IsOpenableLink(c.url), c.opened);
  }
}

class TapLinkTest : public ::testing::Test, protected uitest::UIFixture {};

TEST_F(TapLinkTest, ATapOnALinkOpensItsAddressAndAnUnsafeOneIsRefused) {
  // Opened addresses are recorded globally, so those of earlier tests are cleared before counting.
  engine::Application::ResetForTests();
  engine::RectTransform* rt = RectIn("Text", root(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  auto* text = rt->gameObject()->AddComponent<engine::Text>();
  text->SetFontSize(40);
  text->SetText("<link=\"https://example.org/chat\">Join</link> <link=\"file:///x\">Bad</link>");
  rt->gameObject()->AddComponent<TextLinkOpener>();
  // The first link's box starts at the upper left of the screen-wide text.
  const engine::Rect box = text->layout().links[0].boxes[0];
  const engine::Rect bad = text->layout().links[1].boxes[0];
  // The boxes are measured from the middle of the text, which fills the screen, so the screen's
  // centre at 270, 480 is added to reach the point to tap.
  Tap({270 + box.center().x, 480 + box.center().y});
  Tap({270 + bad.center().x, 480 + bad.center().y});
  EXPECT_EQ(engine::Application::openedUrls(), (std::vector<std::string>{"https://example.org/chat"}));
}

TEST_F(TapLinkTest, ALoopingSheetShowsAllButTheLastFrameInTurn) {
  // Owns the sprites, while the animation is handed plain pointers. Holding them through
  // unique_ptr keeps their addresses valid when the vector grows.
  std::vector<std::unique_ptr<engine::Sprite>> sprites;
  engine::RectTransform* rt = Centered("Anim", root(), {10, 10});
  auto* image = rt->gameObject()->AddComponent<engine::Image>();
  auto* anim = rt->gameObject()->AddComponent<SpriteSheetAnimation>();
  // Switched off while its fields are filled in, so that it starts with the complete frame list.
  anim->SetEnabled(false);
  for (int i = 0; i < 4; ++i) {
    sprites.push_back(std::make_unique<engine::Sprite>("F" + std::to_string(i)));
    anim->frames.emplace_back(sprites.back().get());
  }
  anim->image = image;
  anim->loop = true;
  anim->startWithShuffle = false;
  anim->framesPerSecond = 10;
  anim->SetEnabled(true);
  // Looked at halfway through each tenth of a second.
  headless.StepFrames(3);
  std::vector<std::string> shown;
  for (int step = 0; step < 7; ++step) {
    shown.push_back(image->overrideSprite() ? image->overrideSprite()->name() : "-");
    headless.StepFrames(6);
  }
  // Ten sheet frames a second make six engine frames each. The first look comes before any change
  // and finds no override. After that F1, F2 and F0 take turns, and F3, the last of the four,
  // never shows.
  EXPECT_EQ(shown, (std::vector<std::string>{"-", "F1", "F2", "F0", "F1", "F2", "F0"}));
}

}  // namespace

namespace {

using namespace flipride;

struct Panel : UI_BaseDynamicContentPanel<engine::Image> {};

class PanelTest : public ::testing::Test, protected uitest::UIFixture {};

TEST_F(PanelTest, APanelFillsItselfFromATemplateAndClearsItsItems) {
  engine::GameObject* go = engine::GameObject::Create("Panel");
  go->AddComponent<engine::RectTransform>();
  auto* panel = go->AddComponent<Panel>();
  panel->content = Centered("Content", go->transform(), {100, 100});
  engine::GameObject* templateGo = engine::GameObject::CreateTemplate("Item");
  templateGo->AddComponent<engine::RectTransform>();
  auto* itemTemplate = templateGo->AddComponent<engine::Image>();
  std::vector<int> seen;
  // One instance is made for each callback, and the callbacks run in list order, so two of them
  // give two items.
  panel->AddInstancesOf(*itemTemplate,
                        {[&](engine::Image&) { seen.push_back(1); }, [&](engine::Image&) { seen.push_back(2); }});
  EXPECT_EQ(seen, (std::vector<int>{1, 2}));
  ASSERT_EQ(panel->items.size(), 2u);
  EXPECT_EQ(panel->items[0]->transform()->parent(), panel->content->transform());
  // Both items already sit under the content, so a search must recognise them instead of adding
  // them again.
  panel->FindExistingItems();
  EXPECT_EQ(panel->items.size(), 2u) << "no item twice";
  panel->ClearItems();
  EXPECT_TRUE(panel->items.empty());
  panel->Close();
  EXPECT_FALSE(go->activeSelf());
  panel->Open("any");
  EXPECT_TRUE(go->activeSelf());
}

struct RoutineOwner : engine::Component {};

// It never ends by itself, so its counter stands still only when something stops it. The counter
// must outlive the routine.
engine::Routine Forever(int* steps) {
  while (true) {
    ++*steps;
    co_await engine::NextFrame{};
  }
}

engine::Routine Briefly() { co_await engine::NextFrame{}; }

TEST_F(PanelTest, AOneTimeRoutineHoldsOneRoutineAtATime) {
  auto* owner = engine::GameObject::Create("Owner")->AddComponent<RoutineOwner>();
  OneTimeRoutine once;
  int a = 0, b = 0;
  once.StartRoutine(*owner, Forever(&a));
  headless.StepFrames(2);
  once.StartRoutine(*owner, Forever(&b));
  // Taken after the second start and compared two frames later, so one more step of the first
  // routine would show up as a difference.
  const int aWhenReplaced = a;
  headless.StepFrames(2);
  EXPECT_EQ(a, aWhenReplaced);
  EXPECT_GT(b, 0);
  once.StopRoutine();
  EXPECT_FALSE(once.IsRunning());
  // Briefly waits for a single frame, so it is running right after the start and has ended within
  // the two frames stepped below.
  once.StartRoutine(*owner, Briefly());
  EXPECT_TRUE(once.IsRunning());
  headless.StepFrames(2);
  EXPECT_FALSE(once.IsRunning()) << "an ended routine forgets itself";
}

}  // namespace
