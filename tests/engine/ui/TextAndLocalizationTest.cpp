/*
 * Checks the way from a string to placed text, and from a term to the string shown. The layout
 * tests parse rich tags into spans and lay them out as runs, lines and link boxes, with fixed
 * metrics that let positions be worked out by hand. The localization tests share static state in
 * Localization, which their fixture fills before a test and empties after it. A Localize component
 * joins the two halves by writing translations into a Text, and a table of cases covers number
 * grouping.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/localization/CultureInfo.h"
#include "engine/localization/Localization.h"
#include "engine/localization/TermTable.h"
#include "engine/ui/Localize.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UITestUtil.h"

namespace {

using namespace engine;

// With the fixed metrics every character is 0.6 sizes wide and a line 1.2
// sizes high (size 10: 6 x 12).
TextLayoutResult Layout(const std::string& text, TextAnchor alignment, float width, bool wrap = true,
                        const SpriteAtlas* atlas = nullptr) {
  TextLayoutSettings s;
  s.fontSize = 10;
  s.alignment = alignment;
  s.wordWrap = wrap;
  s.sprites = atlas;
  return LayoutText(text, s, Rect(0, 0, width, 100));
}

class TextLayoutTest : public ::testing::Test, protected uitest::UIFixture {};

TEST_F(TextLayoutTest, WordsWrapAtTheWidthAndLinesAlign) {
  // A width of 50 holds eight characters of 6: "one two" takes 42, while the whole text would need
  // 13 x 6 = 78.
  const TextLayoutResult r = Layout("one two three", TextAnchor::UpperLeft, 50);
  ASSERT_EQ(r.lines.size(), 2u);
  EXPECT_FLOAT_EQ(r.lines[0].width, 42);  // "one two" is 7 characters
  EXPECT_FLOAT_EQ(r.lines[1].width, 30);
  EXPECT_FLOAT_EQ(r.runs.back().box.x, 0);
  // The y axis points up, so the first line's top touches the area's upper edge at 100.
  EXPECT_FLOAT_EQ(r.runs.front().box.yMax(), 100);
  EXPECT_FLOAT_EQ(r.height, 24);
  EXPECT_FLOAT_EQ(r.unwrappedWidth, 78);

  const TextLayoutResult centred = Layout("one two three", TextAnchor::MiddleCenter, 50);
  EXPECT_FLOAT_EQ(centred.runs.back().box.x, 10);        // (50 - 30) / 2
  EXPECT_FLOAT_EQ(centred.runs.front().box.yMax(), 62);  // (100 - 24) / 2 down from the top
  const TextLayoutResult right = Layout("ab", TextAnchor::LowerRight, 50);
  // Two characters take 12, leaving the box to start at 50 - 12 = 38.
  EXPECT_FLOAT_EQ(right.runs.front().box.x, 38);
  EXPECT_FLOAT_EQ(right.runs.front().box.y, 0);

  const TextLayoutResult longWord = Layout("abcdefghijkl x", TextAnchor::UpperLeft, 30);
  EXPECT_EQ(longWord.lines.size(), 2u) << "a word wider than the area keeps a line of its own";
  // The empty line between the two newlines counts as a line too.
  EXPECT_EQ(Layout("a\nb\n\nc", TextAnchor::UpperLeft, 100).lines.size(), 4u);
  EXPECT_EQ(Layout("one two three", TextAnchor::UpperLeft, 50, false).lines.size(), 1u);
}

TEST_F(TextLayoutTest, RichTagsChangeSizeAndColourAndUnknownTagsStay) {
  // A percentage scales the base size, 150% of 10 being 15, while a bare number replaces it. The
  // unknown tag stays in the text and does not split off a span.
  const RichTextParse p =
      ParseRichText("a<size=150%>b</size><color=#FF0000>c</color><size=40>d</size><nope>e", 10, Color::white(), true);
  ASSERT_EQ(p.spans.size(), 5u);
  EXPECT_EQ(p.spans[1].text, "b");
  EXPECT_FLOAT_EQ(p.spans[1].size, 15);
  EXPECT_EQ(p.spans[2].color, Color::red());
  EXPECT_FLOAT_EQ(p.spans[3].size, 40);
  EXPECT_EQ(p.spans[4].text, "<nope>e");
  // With the last argument false the tags are plain characters.
  EXPECT_EQ(ParseRichText("<b>x</b>", 10, Color::white(), false).spans[0].text, "<b>x</b>");

  // Runs of different sizes share one baseline.
  const TextLayoutResult r = Layout("a<size=200%>B</size>", TextAnchor::UpperLeft, 100);
  ASSERT_EQ(r.runs.size(), 2u);
  // A box's top less the ascent of its size gives the baseline, which must agree for sizes 10 and
  // 20.
  EXPECT_NEAR(r.runs[0].box.yMax() - TextMetrics::Ascent(10), r.runs[1].box.yMax() - TextMetrics::Ascent(20), 1e-3f);
  EXPECT_FLOAT_EQ(r.runs[1].box.x, 6);
}

TEST_F(TextLayoutTest, SpritesAndLinksHavePlaces) {
  Sprite gem("Gem");
  SpriteAtlas atlas;
  atlas.sprites = {&gem};
  // The space before the closing bracket of the sprite tag must not stop it from being read. The
  // icon starts after four characters, 4 x 6 = 24, and "here" is just as wide.
  const TextLayoutResult r = Layout("Buy <sprite index=0 > 50 <link=\"https://example.org\">here</link>",
                                    TextAnchor::UpperLeft, 300, true, &atlas);
  const auto icon =
      std::find_if(r.runs.begin(), r.runs.end(), [](const TextRun& run) { return run.sprite != nullptr; });
  ASSERT_NE(icon, r.runs.end());
  EXPECT_EQ(icon->sprite, &gem);
  EXPECT_FLOAT_EQ(icon->box.x, 24);  // after "Buy "
  ASSERT_EQ(r.links.size(), 1u);
  EXPECT_EQ(r.links[0].id, "https://example.org");
  ASSERT_EQ(r.links[0].boxes.size(), 1u);
  EXPECT_FLOAT_EQ(r.links[0].boxes[0].width, 24);
  EXPECT_EQ(ParseRichText("<sprite name=\"Gem\">", 10, Color::white(), true).spans[0].spriteName, "Gem");
}

TEST_F(TextLayoutTest, ATextReportsItsPreferredSizeAndFindsItsLinksOnScreen) {
  RectTransform* rt = Centered("Text", root(), {200, 100});
  auto* text = rt->gameObject()->AddComponent<Text>();
  text->SetFontSize(10);
  text->SetText("<link=a>aa</link> bb");
  // The tags add no width: "aa bb" is 5 x 6 = 30, on one line of 12.
  EXPECT_FLOAT_EQ(text->preferredWidth(), 30);
  EXPECT_FLOAT_EQ(text->preferredHeight(), 12);
  // The text's upper left corner is at (170, 530) on screen.
  EXPECT_EQ(text->FindIntersectingLink({175, 525}, nullptr), 0);
  // The link covers x from 170 to 182; 195 is 25 into the text, on the last "b", and -1 means no
  // link there.
  EXPECT_EQ(text->FindIntersectingLink({195, 525}, nullptr), -1);
}

class LocalizationTest : public ::testing::Test, protected uitest::UIFixture {
 protected:
  void SetUp() override {
    english.language = "English";
    english.culture = "en-US";
    english.terms = {{"Menu/Play", "Play"}, {"Menu/World", "World {[0]} of {[COUNT]}"}};
    hebrew.language = "Hebrew";
    hebrew.rightToLeft = true;
    hebrew.terms = {{"Menu/Play", "abc"}};
    // Localization holds pointers to the two member tables across tests, so it is cleared here and
    // again in TearDown, before the fixture and its tables are destroyed. English goes in first
    // and the tests expect it to be the current language.
    Localization::Clear();
    Localization::AddTable(&english);
    Localization::AddTable(&hebrew);
  }
  void TearDown() override { Localization::Clear(); }
  TermTable english, hebrew;
};

// Knows one parameter; nullopt for other names leaves their placeholder in the text as written.
struct Count : ILocalizationParamsManager {
  std::optional<std::string> GetParameterValue(std::string_view name) override {
    if (name == "COUNT") return std::string("3");
    return std::nullopt;
  }
};

TEST_F(LocalizationTest, TermsParametersAndTheMissingAnswer) {
  EXPECT_EQ(Localization::CurrentLanguage(), "English");
  EXPECT_EQ(Localization::Translate("Menu/Play"), std::optional<std::string>("Play"));
  EXPECT_EQ(Localization::Translate("Menu/Nothing"), std::nullopt);
  Count count;
  EXPECT_EQ(Localization::Translate("Menu/World", true, &count), std::optional<std::string>("World {[0]} of 3"));
  Localization::AddGlobalParameters(&count);
  EXPECT_EQ(Localization::ApplyParameters("{[COUNT]}{[X]}", nullptr), "3{[X]}");
  // The provider is a local, so it must be taken off the global list before the test returns.
  Localization::RemoveGlobalParameters(&count);
  EXPECT_FALSE(Localization::SetCurrentLanguage("Klingon"));
  ASSERT_TRUE(Localization::SetCurrentLanguage("Hebrew"));
  // The table is marked right to left, so "abc" comes back with its characters reversed.
  EXPECT_EQ(Localization::Translate("Menu/Play", true, nullptr), std::optional<std::string>("cba"));
}

TEST_F(LocalizationTest, ALocalizeShowsItsTermAgainWhenTheLanguageChanges) {
  RectTransform* rt = Centered("Label", root(), {200, 50});
  auto* text = rt->gameObject()->AddComponent<Text>();
  auto* localize = rt->gameObject()->AddComponent<Localize>();
  int writes = 0;
  localize->onLocalize.Connect([&] { ++writes; });
  localize->SetTerm("Menu/Play");
  EXPECT_EQ(text->text(), "Play");
  Localization::SetCurrentLanguage("Hebrew");
  EXPECT_EQ(text->text(), "cba");
  localize->SetTerm("Menu/Missing");
  EXPECT_EQ(text->text(), "Menu/Missing") << "a missing term shows its name";
  // One write each for the first term, the change of language and the missing term.
  EXPECT_EQ(writes, 3);
}

TEST(CultureInfoTest, WholeNumbersWithTheCulturesGroupSeparator) {
  struct Case {
    const char* culture;
    std::int64_t value;
    const char* text;
  };
  // The cases cover a number too short to group, a sign that must not count as a digit, and
  // INT64_MIN, whose magnitude does not fit in int64_t and so cannot be had by plain negation.
  const Case cases[] = {
      {"en-US", 99998, "99,998"},
      {"en-US", 999, "999"},
      {"en-US", -1234567, "-1,234,567"},
      {"de-DE", 99998, "99.998"},
      {"fr-FR", 1000, "1\u202F000"},
      {"", 1234, "1,234"},
      {"en-US", INT64_MIN, "-9,223,372,036,854,775,808"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.culture) + " " + std::to_string(c.value));
    EXPECT_EQ(CultureInfo::Get(c.culture).FormatN0(c.value), c.text);
  }
}

}  // namespace
