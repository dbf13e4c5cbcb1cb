#pragma once

#include <functional>

namespace engine {

// Work handed to the start of the next frame, on the main thread: how the
// platform stand-ins answer a request "later", as the outside services they
// stand for do. Posted work runs at the next frame's Input hook, in the order
// posted; work posted while the queue runs waits for the frame after. An
// engine Reset drops what is still queued. Main thread only.
class MainThreadQueue {
 public:
  static void Post(std::function<void()> work);
  // Work waiting for its frame.
  static int pendingCount();
  // Runs the queued work now (what the hook does; tests without a frame loop).
  static void RunPending();
};

}  // namespace engine
