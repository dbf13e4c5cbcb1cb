#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/GameOptions.h"

namespace engine {
class SdlScreenshot;
class SdlWindow;
}  // namespace engine

namespace flipride {

// Prints one start-up fault line on standard error; answers the exit code of
// a failed start (2).
int FailStart(const std::string& line);

// Opens the game's portrait window on a fresh engine. Empty on success, else
// the line for standard error.
std::string OpenGameWindow(engine::SdlWindow& window);

// Runs frames on the real clock until the game quits, `maxFrames` frames have
// run (0: no limit) or `seconds` of game time have passed.
void RunWindowed(int maxFrames, std::optional<double> seconds);

// With --screenshot, starts the capture of the chosen frame on the current
// engine (null without the option); `error` says what failed.
std::unique_ptr<engine::SdlScreenshot> StartScreenshot(const GameOptions& options, std::string& error);
// The frame and time bounds of a run: with a screenshot the capture ends the
// run, so the bounds only back it up.
int FrameBound(const GameOptions& options);
std::optional<double> SecondsBound(const GameOptions& options);
// The exit code once the run is over: a screenshot that was not written
// fails the run (1) with its reason on standard error.
int FinishScreenshot(const engine::SdlScreenshot* screenshot, int code);

}  // namespace flipride
