#include <SDL.h>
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

}  // namespace
