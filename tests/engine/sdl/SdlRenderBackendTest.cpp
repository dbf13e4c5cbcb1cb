/*
 * Draws whole frames through the SDL backend with a software renderer and checks the colours of
 * pixels in the surface. The fixture builds the surface, the renderer on it, the font and the
 * backend, then installs the font and the backend in static engine state that TearDown clears.
 * Tests fill the scene, step the headless loop and read the result straight from surface memory.
 * The world origin is at pixel (270, 480) and a world unit is 96 pixels.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/Profiler.h"
#include "engine/render/BloomPass.h"
#include "engine/render/Font.h"
#include "engine/render/RenderTestUtil.h"
#include "engine/render/TextRenderer.h"
#include "engine/sdl/SdlFont.h"
#include "engine/sdl/SdlRenderBackend.h"

namespace {

using namespace engine;
using rendertest::RenderFixture;

// The SDL backend drawing into a surface in memory (no window needed).
class SdlRenderBackendTest : public ::testing::Test, protected RenderFixture {
 protected:
  void SetUp() override {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface_, nullptr) << SDL_GetError();
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_NE(renderer_, nullptr) << SDL_GetError();
    font_ = std::make_shared<SdlFont>();
    Font::SetBackend(font_);
    backend_ = std::make_shared<SdlRenderBackend>(renderer_, font_, false);
    RenderSystem::SetBackend(backend_);
  }
  void TearDown() override {
    // The backend's references go before the renderer it was given, and the renderer before the
    // surface it draws into. The null checks matter because gtest runs TearDown even when an
    // ASSERT in SetUp has failed.
    RenderSystem::SetBackend(nullptr);
    backend_.reset();
    Font::SetBackend(nullptr);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
  }

  // Pixel at screen coordinates (bottom-left origin).
  SDL_Color Pixel(int x, int y) const {
    // SDL stores the top row first, so y = 0 is row 959. The pitch is in bytes, hence the division
    // by 4 to step in 32-bit pixels.
    const int row = surface_->h - 1 - y;
    const Uint32 v = static_cast<const Uint32*>(surface_->pixels)[row * (surface_->pitch / 4) + x];
    SDL_Color c;
    SDL_GetRGBA(v, surface_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
  }

  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::shared_ptr<SdlFont> font_;
  std::shared_ptr<SdlRenderBackend> backend_;
};

TEST_F(SdlRenderBackendTest, ShapesLandWhereTheCameraPutsThem) {
  camera->SetBackgroundColor(Color(0, 0, 0.5f, 1));
  Shape("Red", {1, 0, 0}, Color::red());  // a unit square right of the centre
  ShapeRenderer* disc = Shape("Disc", {-1, -2, 0}, Color::green());
  disc->SetShape(ShapeKind::Circle);
  headless.StepFrame();

  const SDL_Color inRed = Pixel(270 + 96, 480);
  EXPECT_EQ(inRed.r, 255);
  EXPECT_EQ(inRed.g, 0);
  const SDL_Color inDisc = Pixel(270 - 96, 480 - 192);
  EXPECT_EQ(inDisc.g, 255);
  EXPECT_EQ(inDisc.r, 0);
  // A blue of 0.5 is 127.5 out of 255 and is expected to round up to 128.
  const SDL_Color background = Pixel(10, 10);
  EXPECT_EQ(background.b, 128);
  EXPECT_EQ(background.r, 0);
  // Just outside the disc's radius of 48 pixels.
  EXPECT_EQ(Pixel(270 - 96 + 52, 480 - 192).g, 0);
}

TEST_F(SdlRenderBackendTest, TextIsDrawnInItsColour) {
  if (!Font::available()) GTEST_SKIP() << "the system font is not installed";
  GameObject* go = GameObject::Create("Label");
  go->transform()->SetPosition({100, 800, 0});
  auto* text = go->AddComponent<TextRenderer>();
  text->SetScreenSpace(true);
  text->SetText("MMMM");
  text->SetFontSize(48);
  text->SetAnchor(TextAnchor::LowerLeft);
  text->SetColor(Color::red());
  headless.StepFrame();
  int red = 0;
  for (int y = 800; y < 860; ++y) {
    for (int x = 100; x < 250; ++x) red += Pixel(x, y).r > 128;
  }
  EXPECT_GT(red, 200);
  // These rows are the text's rows mirrored top to bottom (959 - 859 = 100), so text placed with a
  // flipped y axis would show up here.
  int elsewhere = 0;
  for (int y = 100; y < 160; ++y) {
    for (int x = 100; x < 250; ++x) elsewhere += Pixel(x, y).r > 128;
  }
  EXPECT_EQ(elsewhere, 0);
  EXPECT_EQ(backend_->glyphPageCount(), 1);
}

TEST_F(SdlRenderBackendTest, TheCamerasBloomGlowsAroundBrightShapesAndIsTimed) {
  Shape("Bright", {0, 0, 0}, Color::white());  // 96 pixels square at the centre
  engine::ProfilerRecorder recorder("Scripts", BloomPass::MARKER, 4);
  headless.StepFrame();
  const SDL_Color beside = Pixel(270 + 60, 480);  // 12 pixels right of the square
  EXPECT_EQ(beside.r, 0) << "no profile, no glow";
  EXPECT_EQ(backend_->bloomFrames(), 0);

  PostProcessProfile profile;
  // Default bloom settings are enough to switch the pass on.
  profile.bloom.emplace();
  camera->SetPostProcess(&profile);
  headless.StepFrame();
  EXPECT_GT(Pixel(270 + 60, 480).r, 20) << "the white square glows past its edge";
  EXPECT_EQ(Pixel(270, 480).r, 255);
  EXPECT_EQ(backend_->bloomFrames(), 1);
  // One total a frame, taken as the next frame starts: nothing while there
  // was no bloom, then the pass's own time, which is what the bloom check
  // reads.
  headless.StepFrame();
  // Three frame starts give three samples: the first is taken before anything was drawn, the
  // second covers the frame without a profile, the third the frame with bloom. The last frame's
  // own time is not in yet.
  const std::vector<std::int64_t> samples = recorder.Samples();
  ASSERT_EQ(samples.size(), 3u);
  EXPECT_EQ(samples[1], 0);
  EXPECT_GT(samples[2], 0);
  // The camera holds the address of a local, so it is cleared before the profile goes out of
  // scope.
  camera->SetPostProcess(nullptr);
}

}  // namespace
