// The headless game draws nothing no one looks at: while its HeadlessDrawing
// lives the renderers are asked for no geometry, and a --screenshot's frame
// is drawn all the same.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "app/HeadlessDrawing.h"
#include "engine/loop/HeadlessEngine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/sdl/SdlScreenshot.h"

namespace {

namespace fs = std::filesystem;

// Puts a red 2 by 2 square in front of a black camera, so a drawn frame differs clearly from an
// empty one. The engine is a member, so it exists before SetUp creates the objects.
class HeadlessDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::GameObject* cam = engine::GameObject::Create("Main Camera");
    cam->SetTag(engine::Camera::kMainCameraTag);
    cam->transform()->SetPosition({0, 0, -10});
    cam->AddComponent<engine::Camera>()->SetBackgroundColor(engine::Color::black());
    auto* square = engine::GameObject::Create("Square")->AddComponent<engine::ShapeRenderer>();
    square->SetSize({2, 2});
    square->SetColor(engine::Color::red());
  }

  engine::HeadlessEngine headless_;
};

TEST_F(HeadlessDrawingTest, TheHeadlessGameRecordsNoGeometryWhileItRuns) {
  const engine::NullRenderBackend& null = engine::RenderSystem::nullBackend();
  {
    // The block bounds the lifetime of the drawing object; the step after it runs without one.
    const flipride::HeadlessDrawing drawing;
    const int frames = null.frameCount();
    headless_.StepFrames(3);
    // Frames are still begun and counted, 3 for 3 steps; only their geometry is missing.
    EXPECT_EQ(null.frameCount(), frames + 3);
    EXPECT_TRUE(null.lastFrame().empty());
    EXPECT_EQ(null.drawCallCount(), 0);
  }
  headless_.StepFrame();
  EXPECT_EQ(null.FindBySource("Square").size(), 1u) << "tests record again once the game is gone";
}

TEST_F(HeadlessDrawingTest, AScreenshotOfTheHeadlessGameIsStillDrawn) {
  // The process ID keeps test programs running side by side from writing the same file.
  const fs::path file = fs::temp_directory_path() / ("headless-drawing-" + std::to_string(::getpid()) + ".png");
  const flipride::HeadlessDrawing drawing;
  // Given the number 3 and then stepped 3 frames, the screenshot must have been written.
  auto shot = std::make_unique<engine::SdlScreenshot>(file.string(), 3, std::nullopt);
  ASSERT_EQ(shot->Start(), "");
  headless_.StepFrames(3);
  ASSERT_TRUE(shot->written()) << shot->error();
  // This pixel must show the square: the black background would fail the red check.
  const engine::Color centre = shot->canvas().Pixel(270, 480);
  EXPECT_GT(centre.r, 0.9f);
  EXPECT_LT(centre.g, 0.1f);
  EXPECT_TRUE(engine::RenderSystem::nullBackend().lastFrame().empty()) << "the frames before it drew nothing";
  // Lets go of the screenshot before its file is removed.
  shot.reset();
  fs::remove(file);
}

}  // namespace
