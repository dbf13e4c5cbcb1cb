#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/render/Font.h"
#include "engine/render/RenderSystem.h"
#include "engine/sdl/SdlFont.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "engine/sdl/SdlTouchSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITestUtil.h"

namespace {

using namespace engine;

// A canvas drawn by the SDL back end into a surface in memory, with the
// system font, and driven by SDL mouse events.
class SdlUiTest : public ::testing::Test, protected uitest::UIFixture {
 protected:
  void SetUp() override {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface_, nullptr) << SDL_GetError();
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_NE(renderer_, nullptr) << SDL_GetError();
    font_ = std::make_shared<SdlFont>();
    Font::SetBackend(font_);
    if (!Font::available()) GTEST_SKIP() << "the system font is not installed";
    backend_ = std::make_shared<SdlRenderBackend>(renderer_, font_, false);
    RenderSystem::SetBackend(backend_);
    mouse_ = std::make_shared<SdlTouchSource>();
    TouchInput::AddSource(mouse_);
  }
  void TearDown() override {
    RenderSystem::SetBackend(nullptr);
    backend_.reset();
    Font::SetBackend(nullptr);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
  }

  // Pixel at screen coordinates (bottom-left origin).
  SDL_Color Pixel(int x, int y) const {
    const Uint32 v = static_cast<const Uint32*>(surface_->pixels)[(surface_->h - 1 - y) * (surface_->pitch / 4) + x];
    SDL_Color c;
    SDL_GetRGBA(v, surface_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
  }

  // Pixels of rows [y0, y1) and columns [x0, x1) that `is` picks.
  template <class Pick>
  int Count(int x0, int x1, int y0, int y1, Pick is) const {
    int n = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) n += is(Pixel(x, y)) ? 1 : 0;
    }
    return n;
  }
  static bool White(SDL_Color c) { return c.r > 200 && c.g > 200 && c.b > 200; }

  Text* Label(const std::string& name, Transform* parent, Vector2 size, Vector2 at, const std::string& text,
              float fontSize) {
    auto* label = Centered(name, parent, size, at)->gameObject()->AddComponent<Text>();
    label->raycastTarget = false;
    label->SetFontSize(fontSize);
    label->SetText(text);
    return label;
  }

  void Click(int x, int yFromTop) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = yFromTop;
    mouse_->HandleEvent(e);
    headless.StepFrame();
    e.type = SDL_MOUSEBUTTONUP;
    mouse_->HandleEvent(e);
    headless.StepFrame();
  }

  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::shared_ptr<SdlFont> font_;
  std::shared_ptr<SdlRenderBackend> backend_;
  std::shared_ptr<SdlTouchSource> mouse_;
};

TEST_F(SdlUiTest, AButtonWithALabelIsDrawnWithItsTextAndTakesAMouseClick) {
  RectTransform* panel = Centered("Play", root(), {300, 120});
  auto* image = panel->gameObject()->AddComponent<Image>();
  image->SetColor(Color(1.0f, 0.5f, 0.0f, 1.0f));
  image->cornerRadius = 30;
  auto* button = panel->gameObject()->AddComponent<Button>();
  int clicks = 0;
  button->onClick.Connect([&] { ++clicks; });
  RectTransform* labelRect = RectIn("Label", panel->transform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  auto* label = labelRect->gameObject()->AddComponent<Text>();
  label->raycastTarget = false;
  label->SetFontSize(60);
  label->SetAlignment(TextAnchor::MiddleCenter);
  label->SetText("PLAY");
  headless.StepFrame();

  // The button's colour inside it, left of the text; the background outside.
  const SDL_Color inside = Pixel(270 - 130, 480);
  EXPECT_GT(inside.r, 240);
  EXPECT_NEAR(inside.g, 128, 3);
  EXPECT_LT(inside.b, 10);
  EXPECT_LT(Pixel(270 - 160, 480).r, 100);

  // The label's glyphs: white pixels within the button, spread over about
  // the width the font gives the word, centred on the button.
  int white = 0, left = 540, right = 0;
  for (int y = 420; y < 540; ++y) {
    for (int x = 120; x < 420; ++x) {
      const SDL_Color c = Pixel(x, y);
      if (c.r > 230 && c.g > 230 && c.b > 230) {
        ++white;
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
  }
  float w = 0, h = 0;
  ASSERT_TRUE(Font::Measure("PLAY", 60, w, h));
  EXPECT_GT(white, 300);
  // The ink lies within the advance the font measures, short of it by the
  // side bearings of the first and last glyph.
  EXPECT_LE(right - left, w + 2);
  EXPECT_GE(right - left, w * 0.85f);
  EXPECT_NEAR((left + right) * 0.5f, 270, 6);

  Click(270, 480);
  EXPECT_EQ(clicks, 1);
  Click(20, 20);
  EXPECT_EQ(clicks, 1);
}

TEST_F(SdlUiTest, AMaskedScrollListCutsAGlyphAtThePixelOfItsEdge) {
  auto* back = Centered("Back", root(), {540, 960})->gameObject()->AddComponent<Image>();
  back->SetColor(Color::black());
  // The view spans y 330..630 on screen; its content is a list of rows
  // 60 high, scrolled 30 up, so the first row's top is at 660 and its
  // capitals (a baseline near 615, 35 high) cross the view's top edge.
  RectTransform* view = Centered("View", root(), {300, 300});
  view->gameObject()->AddComponent<RectMask2D>();
  RectTransform* content = RectIn("Content", view->transform(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 600});
  auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
  scroll->content = content;
  scroll->horizontal = false;
  for (int row = 0; row < 10; ++row) {
    RectTransform* rt = RectIn("Row" + std::to_string(row), content->transform(), {0, 1}, {1, 1}, {0.5f, 1},
                               {0, -60.0f * static_cast<float>(row)}, {0, 60});
    auto* text = rt->gameObject()->AddComponent<Text>();
    text->SetFontSize(48);
    text->SetText("HHHH");
  }
  // The same row unmasked beside the view shows where the glyphs reach.
  Label("Free", root(), {110, 60}, {215, 150}, "H", 48)->SetAlignment(TextAnchor::UpperLeft);
  headless.StepFrame();
  content->SetAnchoredPosition({0, 30});
  headless.StepFrame();

  ASSERT_GT(Count(430, 540, 632, 660, White), 20) << "the capitals reach above the view's top edge";
  // Rows 628 and 629 have their centres inside the view, 630 and up outside.
  EXPECT_GT(Count(120, 420, 629, 630, White), 8) << "the stems reach the edge";
  EXPECT_GT(Count(120, 420, 628, 629, White), 8);
  EXPECT_EQ(Count(120, 420, 630, 631, White), 0) << "nothing past the edge";
  EXPECT_EQ(Count(120, 420, 630, 680, White), 0);
  EXPECT_GT(Count(120, 420, 600, 630, White), 300) << "the row is drawn up to the edge";
}

TEST_F(SdlUiTest, TextFacesOutlinesAndShadowsAreDrawnInTheirLooks) {
  auto* back = Centered("Back", root(), {540, 960})->gameObject()->AddComponent<Image>();
  back->SetColor(Color(0.10f, 0.16f, 0.30f, 1.0f));
  const char* lines[] = {"Regular text", "<b>Bold text</b>", "<i>Italic text</i>", "<b><i>Bold italic</i></b>"};
  for (int i = 0; i < 4; ++i) Label("Face" + std::to_string(i), root(), {500, 70}, {0, 380.0f - 80 * i}, lines[i], 48);
  Text* outlined = Label("Outline", root(), {500, 70}, {0, 40}, "Outline", 56);
  outlined->outlineWidth = 3;
  outlined->outlineColor = Color(0.9f, 0.1f, 0.1f, 1.0f);
  Text* shadowed = Label("Shadow", root(), {500, 70}, {0, -50}, "Drop shadow", 56);
  shadowed->shadowOffset = {4, -4};
  shadowed->shadowColor = Color(0, 0, 0, 0.8f);
  Text* both = Label("Both", root(), {500, 70}, {0, -140}, "<b>Both at once</b>", 52);
  both->outlineWidth = 2;
  both->outlineColor = Color(0.1f, 0.5f, 0.1f, 1.0f);
  both->shadowOffset = {3, -5};
  Text* fitted = Label("Fitted", root(), {260, 90}, {-110, -260}, "Auto-size shrinks a long label", 10);
  fitted->SetAutoSize(true, 12, 60);
  Text* cut = Label("Cut", root(), {220, 90}, {130, -260}, "An ellipsis ends text that will not fit", 28);
  cut->SetEllipsis(true);
  headless.StepFrame();
  const std::string picture = ::testing::TempDir() + "text-styles.png";
  EXPECT_EQ(IMG_SavePNG(surface_, picture.c_str()), 0) << IMG_GetError();

  // The bold face is another file with heavier strokes; its ink outweighs
  // the regular face's over the same letters.
  float regular = 0, bold = 0, h = 0;
  ASSERT_TRUE(Font::Measure("text", 48, regular, h));
  ASSERT_TRUE(Font::Measure("text", 48, bold, h, FontStyle::Bold));
  EXPECT_GT(bold, regular);
  // The face labels' rectangles span rows 825 - 80 i .. 895 - 80 i.
  const auto band = [&](int i, auto pick) { return Count(0, 540, 825 - 80 * i, 895 - 80 * i, pick); };
  EXPECT_GT(band(1, White), band(0, White) * 1.15);
  // Italic slants: the first letter's ink starts further right at its top
  // than at its foot ("R" and "I" both stand on a straight stem).
  const auto slant = [&](int i) {
    const auto leftmost = [&](int y) {
      for (int x = 0; x < 50; ++x) {
        if (White(Pixel(x, y))) return x;
      }
      return -1;
    };
    int foot = -1, top = -1;
    for (int y = 825 - 80 * i; y < 895 - 80 * i; ++y) {
      if (leftmost(y) < 0) continue;
      if (foot < 0) foot = y;
      top = y;
    }
    return foot < 0 ? 0 : leftmost(top - 2) - leftmost(foot + 2);
  };
  EXPECT_LE(std::abs(slant(0)), 1);
  EXPECT_GT(slant(2), 4);
  // Outline pixels round the white glyphs; shadow pixels below right of them.
  EXPECT_GT(Count(0, 540, 485, 555, [](SDL_Color c) { return c.r > 200 && c.g < 60 && c.b < 60; }), 500);
  EXPECT_GT(Count(0, 540, 395, 465, [](SDL_Color c) { return c.r < 15 && c.g < 20 && c.b < 35; }), 300);
  EXPECT_GT(fitted->shownFontSize(), 12.0f);
  EXPECT_LT(fitted->shownFontSize(), 60.0f);
  EXPECT_TRUE(cut->layout().truncated);
}

}  // namespace
