/*
 * Runs a small scene headless with an SdlScreenshot and checks its canvas in memory, the file on
 * disk and the reported error. Start comes before the frames are stepped and returns an empty
 * string on success; the picture is then taken when the chosen frame is reached, and written() and
 * error() tell how that went.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/loop/Engine.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderTestUtil.h"
#include "engine/sdl/SdlScreenshot.h"
#include "support/TempDataFolder.h"

namespace {

using namespace engine;

TEST(SdlScreenshotTest, TheChosenFrameIsDrawnInSoftwareAndWrittenAsAPng) {
  testsupport::TempDataFolder folder{"screenshot"};
  const std::string path = (folder.path() / "frame.png").string();
  rendertest::RenderFixture scene;
  scene.camera->SetBackgroundColor(Color(0, 0, 1, 1));
  ShapeRenderer* box = scene.Shape("Box", {0, 0, 0}, Color::red());
  // Two units are 192 pixels, so the box spans x 174 to 366 and leaves the corner pixel at (5, 5)
  // to the background.
  box->SetSize({2, 2});
  SdlScreenshot shot(path, 3, std::nullopt);
  ASSERT_EQ(shot.Start(), "");
  scene.headless.StepFrames(2);
  EXPECT_FALSE(shot.written());
  EXPECT_FALSE(Engine::quitRequested());
  scene.headless.StepFrame();
  ASSERT_TRUE(shot.written()) << shot.error();
  EXPECT_TRUE(Engine::quitRequested()) << "the run ends with the picture";
  EXPECT_EQ(shot.canvas().Pixel(270, 480).r, 1.0f) << "the box in the middle";
  EXPECT_EQ(shot.canvas().Pixel(5, 5).b, 1.0f) << "the camera's colour around it";
  // Loading the file back shows that a readable picture of the full size reached the disk, which
  // the canvas checks cannot.
  SDL_Surface* read = IMG_Load(path.c_str());
  ASSERT_NE(read, nullptr) << IMG_GetError();
  EXPECT_EQ(read->w, 540);
  EXPECT_EQ(read->h, 960);
  SDL_FreeSurface(read);
}

// A slow device lowers the resolution after the start: the picture takes
// the size the frame is drawn at, whole, not the start's size with the
// frame in a corner.
TEST(SdlScreenshotTest, AResolutionLoweredAfterTheStartGivesAPictureOfThatSize) {
  testsupport::TempDataFolder folder{"screenshot-lowered"};
  rendertest::RenderFixture scene;
  scene.camera->SetBackgroundColor(Color(0, 0, 1, 1));
  SdlScreenshot shot((folder.path() / "frame.png").string(), 2, std::nullopt);
  ASSERT_EQ(shot.Start(), "");
  // The screen size is static, so it is kept here and put back at the end for the tests that
  // follow.
  const int width = Screen::width(), height = Screen::height();
  Screen::SetResolution(385, 685, true);
  scene.headless.StepFrames(2);
  ASSERT_TRUE(shot.written()) << shot.error();
  EXPECT_EQ(shot.canvas().width(), 385);
  EXPECT_EQ(shot.canvas().height(), 685);
  EXPECT_EQ(shot.canvas().Pixel(380, 680).b, 1.0f) << "the camera's colour to the far corner";
  Screen::SetResolution(width, height, false);
}

TEST(SdlScreenshotTest, AnUnwritablePathIsReportedNotWritten) {
  rendertest::RenderFixture scene;
  SdlScreenshot shot("/no-such-folder/frame.png", 1, std::nullopt);
  ASSERT_EQ(shot.Start(), "");
  // Start accepts the bad path; the failure only comes out once the frame is due to be saved.
  scene.headless.StepFrame();
  EXPECT_FALSE(shot.written());
  EXPECT_NE(shot.error().find("/no-such-folder/frame.png"), std::string::npos) << shot.error();
}

}  // namespace
