/*
 * Loads a scene for a button, either directly or through a routine polled each frame, whose handle
 * blocks a second load.
 */
#include "gameplay/boot/GotoScene.h"

#include "engine/scene/SceneManager.h"

namespace flipride {

void GotoScene::GotoDirect(const std::string& scene) { engine::SceneManager::LoadScene(scene); }

void GotoScene::GotoAsync(const std::string& scene, std::function<void(float)> progress) {
  if (IsLoading()) return;
  isLoading_ = StartRoutine(Load(scene, std::move(progress)));
}

engine::Routine GotoScene::Load(std::string scene, std::function<void(float)> progress) {
  auto op = engine::SceneManager::LoadSceneAsync(scene);
  // A null operation ends the routine without progress having been called once.
  if (!op) co_return;
  while (!op->isDone()) {
    if (progress) progress(op->progress());
    co_await engine::NextFrame{};
  }
}

}  // namespace flipride
