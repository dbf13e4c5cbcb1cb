#pragma once

namespace ZK {

// Samples the frame rate from the engine's unscaled frame time. With a
// group of n frames (n > 0) the rate is the mean over each n frames, updated
// when a group is complete; with no group (0 or less) it is the rate of the
// last frame. `Tick` is called once a frame by its owner.
class FPSCounter {
 public:
  explicit FPSCounter(int samplesCount = 20, bool wholeNumbers = true)
      : samplesCount_(samplesCount), wholeNumbers_(wholeNumbers) {}

  void Tick();
  // Frames per second: 0 until the first group (or frame) is measured;
  // rounded to a whole number unless made with wholeNumbers false.
  float FrameRate() const { return frameRate_; }
  int samplesCount() const { return samplesCount_; }

 private:
  void Publish(int frames, double seconds);

  int samplesCount_;
  bool wholeNumbers_;
  int frames_ = 0;
  double seconds_ = 0.0;
  float frameRate_ = 0.0f;
};

}  // namespace ZK
