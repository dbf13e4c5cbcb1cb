#pragma once

namespace engine {

// The frame clock, read by game code. Scaled values follow timeScale; inside
// FixedUpdate, deltaTime and time read the fixed step and fixedTime.
class Time {
 public:
  // Scaled seconds of this frame (fixedDeltaTime inside a physics step). The
  // frame's real delta is capped at maximumDeltaTime before scaling.
  static float deltaTime();
  static float unscaledDeltaTime();
  // Scaled seconds since start, at the beginning of this frame (fixedTime
  // inside a physics step).
  static float time();
  static double timeAsDouble();
  // Unscaled seconds since start, at the beginning of this frame.
  static float unscaledTime();
  static double unscaledTimeAsDouble();
  // Seconds of the driver's clock since start (the virtual clock when headless).
  static float realtimeSinceStartup();
  static double realtimeSinceStartupAsDouble();
  // Frames begun since start; the first frame is frame 1.
  static int frameCount();
  // deltaTime smoothed over recent frames.
  static float smoothDeltaTime();

  static float timeScale();
  // Negative or non-finite values are refused with an error line.
  static void SetTimeScale(float scale);

  // Length of a physics step in scaled seconds (default 0.02).
  static float fixedDeltaTime();
  // Values that are not positive and finite are refused with an error line;
  // tiny values are raised to 0.0001.
  static void SetFixedDeltaTime(float step);
  static float fixedUnscaledDeltaTime();
  // Scaled time reached by the latest physics step.
  static float fixedTime();
  static double fixedTimeAsDouble();
  static bool inFixedTimeStep();

  // Cap on one frame's real delta (default 1/3 s): a long stall does not
  // make the game jump or run a flood of physics steps.
  static float maximumDeltaTime();
  static void SetMaximumDeltaTime(float seconds);
  // Cap on physics steps per frame (default 8); time beyond it is dropped
  // from the physics clock.
  static int maximumFixedStepsPerFrame();
  static void SetMaximumFixedStepsPerFrame(int steps);

  // Frame rate the real-time driver paces to; -1 (default) means 60.
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
};

}  // namespace engine
