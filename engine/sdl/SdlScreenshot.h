#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/sdl/SdlCanvas.h"

namespace engine {

class RenderBackend;

// `game --screenshot FILE`: draws one chosen frame with the software
// renderer into a picture of the screen's size and writes it as a PNG, then
// asks the engine to quit. The frames before it go to the back end that was
// there (the window's, or none headless). The frame is the `frame`-th (1 is
// the first), or the first that starts `seconds` or more of unscaled time
// into the run; the first frame when neither is given.
class SdlScreenshot {
 public:
  SdlScreenshot(std::string path, std::optional<long long> frame, std::optional<double> seconds);
  ~SdlScreenshot();
  SdlScreenshot(const SdlScreenshot&) = delete;
  SdlScreenshot& operator=(const SdlScreenshot&) = delete;

  // Off: the game goes on once the picture is written (a scripted shot).
  bool quitWhenWritten = true;

  // Hooks into the current engine; empty on success, else what failed.
  std::string Start();
  bool written() const { return written_; }
  // What went wrong writing the picture (empty when nothing did).
  const std::string& error() const { return error_; }
  const SdlCanvas& canvas() const { return canvas_; }

 private:
  class CaptureBackend;
  bool Due() const;

  std::string path_;
  std::optional<long long> frame_;
  std::optional<double> seconds_;
  double startTime_ = 0.0;
  SdlCanvas canvas_;
  std::shared_ptr<CaptureBackend> capture_;
  std::shared_ptr<RenderBackend> previous_;
  int hook_ = -1;
  bool written_ = false;
  std::string error_;
};

}  // namespace engine
