/*
 * Runs the frame loop against the steady clock, feeding each frame the measured time since the
 * previous one began, then sleeping until the next due time.
 */
#include "engine/loop/RealtimeDriver.h"

#include <chrono>
#include <thread>

#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"

namespace engine {

int RealtimeDriver::Run(int maxFrames) {
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  // The lambda holds its own copy of start, so it stays valid after Run returns.
  Engine::SetRealtimeClock([start] { return std::chrono::duration<double>(Clock::now() - start).count(); });
  auto last = start;
  auto next = start;
  int frames = 0;
  while (!Engine::quitRequested() && !Engine::hasQuit()) {
    if (maxFrames > 0 && frames >= maxFrames) break;
    const auto now = Clock::now();
    Engine::Frame(std::chrono::duration<double>(now - last).count());
    last = now;
    ++frames;
    const int fps = Time::targetFrameRate() > 0 ? Time::targetFrameRate() : 60;
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
    // Due times advance by whole periods, not from the moment of waking, so small sleep errors do
    // not add up.
    next += period;
    const auto after = Clock::now();
    // After a long stall, pace from now instead of rushing to catch up.
    if (after > next + period) next = after;
    if (next > after) std::this_thread::sleep_until(next);
  }
  Engine::Quit();
  return frames;
}

}  // namespace engine
