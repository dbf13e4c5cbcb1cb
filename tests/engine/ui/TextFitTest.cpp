#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UITestUtil.h"

namespace {

using namespace engine;

// With the fixed metrics a character is 0.6 sizes wide and a line
// ceil(1.2 sizes) high (size 10: 6 x 12).
class TextFitTest : public ::testing::Test, protected uitest::UIFixture {};

std::string Shown(const TextLayoutResult& r) {
  std::string all;
  for (size_t i = 0; i < r.runs.size(); ++i) {
    if (i > 0 && r.runs[i].box.yMax() != r.runs[i - 1].box.yMax()) all += '|';
    all += r.runs[i].text;
  }
  return all;
}

TEST_F(TextFitTest, AutoSizeTakesTheLargestFittingSizeAndEllipsizesBelowTheMinimum) {
  struct Case {
    const char* name;
    std::string text;
    Vector2 box;
    float minSize, maxSize;
    float size;
    std::string shown;  // lines apart by '|'
    bool truncated;
  };
  const std::string dots = "\xE2\x80\xA6";
  const std::string fox = "The quick brown fox jumps over the lazy dog", jumps = "fox jumps over" + dots,
                    cutWord = "Unbelieva" + dots;
  const std::vector<Case> cases = {
      {"short text keeps the largest size", "Hi", {200, 100}, 10, 40, 40, "Hi", false},
      // One line needs 11 x 0.6 s <= 200 (s <= 30); two lines 2 x 1.2 s <= 60 (s <= 25).
      {"long text shrinks to the size that fits", "Hello world", {200, 60}, 10, 40, 30, "Hello world", false},
      // At 27 three lines of 33; at 28 three lines of 34 overflow 100.
      {"wrapped lines", "one two three four", {120, 100}, 10, 40, 27, "one two|three|four", false},
      // At the minimum two lines of 12 fit 30; the second ends in the ellipsis.
      {"below the minimum: stops there, ellipsizes", fox, {100, 30}, 10, 40, 10, "The quick brown|" + jumps, true},
      // 13 x 0.6 s <= 100: s <= 12.8.
      {"one word longer than the box shrinks", "Extraordinary", {100, 100}, 10, 40, 12, "Extraordinary", false},
      // At 20 a character is 12: seven and the ellipsis fill 96 of 100.
      {"one word longer than the box at the minimum", "Extraordinary", {100, 100}, 20, 40, 20, "Extraor" + dots, true},
      {"empty text", "", {10, 5}, 10, 40, 40, "", false},
      // "Unbelievable" (72) is a line of its own; "Unbelieva" and the
      // ellipsis fill the 60 exactly, still slanted; the tags do not show.
      {"tags inside an ellipsized run", "<i>Unbelievable</i> <b>news</b>", {60, 12}, 10, 10, 10, cutWord, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TextLayoutSettings s;
    s.ellipsis = true;
    const TextLayoutResult r = LayoutTextToFit(c.text, s, Rect(0, 0, c.box.x, c.box.y), c.minSize, c.maxSize);
    EXPECT_FLOAT_EQ(r.fontSize, c.size);
    EXPECT_EQ(Shown(r), c.shown);
    EXPECT_EQ(r.truncated, c.truncated);
    if (c.truncated) {
      EXPECT_LE(r.width, c.box.x + 0.01f);
    }
  }
}

TEST_F(TextFitTest, TheEllipsisTakesTheLookOfTheRunItEnds) {
  TextLayoutSettings s;
  s.fontSize = 10;
  s.ellipsis = true;
  // "Boldly" keeps the line; the ellipsis joins it in bold.
  const TextLayoutResult bold = LayoutText("<b>Boldly going</b> on", s, Rect(0, 0, 60, 12));
  ASSERT_EQ(bold.runs.size(), 1u);
  EXPECT_EQ(bold.runs[0].text, "Boldly\xE2\x80\xA6");
  EXPECT_EQ(bold.runs[0].style, FontStyle::Bold);

  const TextLayoutResult italic = LayoutText("<i>Unbelievable</i>", s, Rect(0, 0, 60, 12));
  EXPECT_EQ(italic.runs.back().style, FontStyle::Italic);

  // A line too wide without wrapping is cut; one that fits is left alone.
  s.wordWrap = false;
  EXPECT_EQ(Shown(LayoutText("abcdefghijkl\nabc", s, Rect(0, 0, 30, 100))), "abcd\xE2\x80\xA6|abc");
  s.ellipsis = false;
  EXPECT_EQ(Shown(LayoutText("abcdefghijkl", s, Rect(0, 0, 30, 100))), "abcdefghijkl");
}

TEST_F(TextFitTest, FaceTagsNestOverTheBaseStyle) {
  const RichTextParse p = ParseRichText("a<b>b<i>c</i></b></b>d<i>e", 10, Color::white(), true);
  std::vector<FontStyle> styles;
  for (const RichSpan& span : p.spans) styles.push_back(span.style);
  EXPECT_EQ(styles, (std::vector<FontStyle>{FontStyle::Normal, FontStyle::Bold, FontStyle::BoldAndItalic,
                                            FontStyle::Normal, FontStyle::Italic}));
  const RichTextParse based = ParseRichText("a<i>b</i>", 10, Color::white(), true, FontStyle::Bold);
  ASSERT_EQ(based.spans.size(), 2u);
  EXPECT_EQ(based.spans[0].style, FontStyle::Bold);
  EXPECT_EQ(based.spans[1].style, FontStyle::BoldAndItalic);
}

TEST_F(TextFitTest, ATextDrawsItsFaceShadowAndOutlineUnderItAndKeepsItsLayoutBetweenFrames) {
  RectTransform* rt = Centered("Label", root(), {200, 60});
  auto* text = rt->gameObject()->AddComponent<Text>();
  text->SetText("Hello <i>world</i>");
  text->SetFontStyle(FontStyle::Bold);
  text->SetAutoSize(true, 10, 40);
  text->shadowOffset = {2, -2};
  text->outlineWidth = 1;
  text->outlineColor = Color::red();
  headless.StepFrame();
  const std::vector<DrawCommand>& frame = RenderSystem::nullBackend().lastFrame();
  ASSERT_FALSE(frame.empty());
  // Two runs: the shadow of each, eight outline copies of each, then the
  // text itself in its faces.
  ASSERT_EQ(frame.size(), 2u * (1 + 8 + 1));
  EXPECT_EQ(frame[0].color, Color(0, 0, 0, 0.5f));
  EXPECT_EQ(frame[2].color, Color::red());
  const DrawCommand& last = frame.back();
  const DrawCommand& first = frame[frame.size() - 2];
  EXPECT_EQ(first.fontStyle, FontStyle::Bold);
  EXPECT_EQ(last.fontStyle, FontStyle::BoldAndItalic);
  EXPECT_EQ(last.color, Color::white());
  EXPECT_FLOAT_EQ(frame[1].position.x - last.position.x, 2.0f);
  EXPECT_FLOAT_EQ(frame[1].position.y - last.position.y, -2.0f);
  EXPECT_FLOAT_EQ(text->shownFontSize(), 30.0f);

  const int builds = text->layoutBuilds();
  for (int i = 0; i < 5; ++i) headless.StepFrame();
  EXPECT_EQ(text->layoutBuilds(), builds) << "nothing changed";
  rt->SetSizeDelta({100, 60});
  headless.StepFrame();
  EXPECT_EQ(text->layoutBuilds(), builds + 1);
  EXPECT_LT(text->shownFontSize(), 30.0f);
}

TEST_F(TextFitTest, AMaskCutsTextLinesAtItsEdgeInsteadOfDroppingThem) {
  RectTransform* viewport = Centered("Viewport", root(), {200, 100});
  viewport->gameObject()->AddComponent<RectMask2D>();
  // Lines of 12 from 20 above the viewport's top: the second straddles the
  // edge, the first lies wholly above it.
  RectTransform* rt = RectIn("List", viewport->transform(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 20}, {0, 100});
  auto* text = rt->gameObject()->AddComponent<Text>();
  text->SetFontSize(10);
  text->SetText("above\nedge\ninside");
  headless.StepFrame();
  const std::vector<DrawCommand>& frame = RenderSystem::nullBackend().lastFrame();
  std::vector<std::string> drawn;
  for (const DrawCommand& c : frame) drawn.push_back(c.text);
  EXPECT_EQ(drawn, (std::vector<std::string>{"edge", "inside"}));
  for (const DrawCommand& c : frame) {
    EXPECT_TRUE(c.clipped);
    EXPECT_EQ(c.clipRect, Rect(170, 430, 200, 100));
  }
}

}  // namespace
