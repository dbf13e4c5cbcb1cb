/*
 * Loads the configured scene in the background and holds its activation until the delay, counted
 * from one frame after the start, has passed.
 */
#include "gameplay/boot/LoadNextSceneAfter.h"

#include "engine/loop/Time.h"
#include "engine/scene/SceneManager.h"

namespace flipride {

void LoadNextSceneAfter::Start() { StartRoutine(Load()); }

void LoadNextSceneAfter::GoNow() { StartRoutine(Load()); }

engine::Routine LoadNextSceneAfter::Load() {
  co_await engine::NextFrame{};
  // Taken before the load begins, so loading time counts towards the delay instead of adding to
  // it.
  const float deadline = engine::Time::time() + delay;
  auto op =
      useName ? engine::SceneManager::LoadSceneAsync(sceneName) : engine::SceneManager::LoadSceneAsync(sceneIndex);
  if (!op) co_return;
  op->SetAllowSceneActivation(false);
  if (delay > 0.0f) {
    while (engine::Time::time() < deadline) co_await engine::NextFrame{};
  }
  op->SetAllowSceneActivation(true);
  while (!op->isDone()) co_await engine::NextFrame{};
}

}  // namespace flipride
