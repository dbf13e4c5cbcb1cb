#pragma once

namespace flipride {

// A headless game while it lives: no one looks at its frames, so the null
// back end records none and the renderers and canvases build no geometry
// (the frames still run, with their layouts and counts). A --screenshot's
// chosen frame is drawn all the same, as its capture wants geometry.
class HeadlessDrawing {
 public:
  HeadlessDrawing();
  ~HeadlessDrawing();
  HeadlessDrawing(const HeadlessDrawing&) = delete;
  HeadlessDrawing& operator=(const HeadlessDrawing&) = delete;

 private:
  bool wasRecording_;
};

}  // namespace flipride
