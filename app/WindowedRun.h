#pragma once

#include <optional>
#include <string>

namespace engine {
class SdlWindow;
}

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

}  // namespace flipride
