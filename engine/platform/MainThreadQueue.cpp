/*
 * Collects closures and runs them from an Input hook that the first Post installs. An engine reset
 * clears both the work and the hook id, so the next Post installs the hook afresh.
 */
#include "engine/platform/MainThreadQueue.h"

#include <exception>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

struct QueueState {
  std::vector<std::function<void()>> work;
  int hookId = -1;
  bool resetConnected = false;
};

QueueState& S() {
  static QueueState state;
  if (!state.resetConnected) {
    // Set on first use, so the reset handler is connected only once.
    state.resetConnected = true;
    Engine::onReset().Connect([] {
      state.work.clear();
      state.hookId = -1;
    });
  }
  return state;
}

}  // namespace

void MainThreadQueue::Post(std::function<void()> work) {
  if (!work) return;
  QueueState& s = S();
  s.work.push_back(std::move(work));
  if (s.hookId < 0) s.hookId = Engine::AddHook(EngineHook::Input, [] { MainThreadQueue::RunPending(); });
}

int MainThreadQueue::pendingCount() { return static_cast<int>(S().work.size()); }

void MainThreadQueue::RunPending() {
  std::vector<std::function<void()>> batch;
  // Swapping empties the queue first: work posted by a running item goes into the new vector and
  // cannot invalidate this loop.
  batch.swap(S().work);
  for (auto& work : batch) {
    // One failing answer must not swallow the others of its frame.
    try {
      work();
    } catch (const std::exception& e) {
      Debug::LogException(e);
    }
  }
}

}  // namespace engine
