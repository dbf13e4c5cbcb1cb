#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/loop/HeadlessEngine.h"
#include "engine/platform/Profiler.h"
#include "engine/render/RenderSystem.h"
#include "engine/sdl/SdlWindow.h"

namespace {

using namespace engine;

// The game's window on SDL's dummy video driver (no display needed): what it
// presents is timed as the render statistic the boot's GPU check reads.
TEST(SdlWindowTest, TheWindowsPresentsAreTimedAsTheRenderStatistic) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  HeadlessEngine headless;
  SdlWindow window;
  const char* error = nullptr;
  if (!window.Open(540, 960, "Flipride", &error)) GTEST_SKIP() << "no dummy video driver: " << error;
  ProfilerRecorder present("Render", RenderSystem::PRESENT_MARKER, 2);
  headless.StepFrames(3);  // a frame's total becomes a sample as the next frame starts
  window.Close();
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  ASSERT_EQ(present.Count(), 2);
  for (std::int64_t ns : present.Samples()) EXPECT_GT(ns, 0);
}

}  // namespace
