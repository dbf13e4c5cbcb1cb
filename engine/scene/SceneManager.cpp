/*
 * Turns the static calls of game code into work for the one SceneSystem held by the engine
 * context; no state is kept here. Loads and unloads are only queued, and take effect when
 * SceneSystem::Step reaches them on a later frame. Queries read the scene list directly and hand
 * back Scene handles rather than pointers, with a default Scene standing for none.
 */
#include "engine/scene/SceneManager.h"

#include "engine/loop/EngineContext.h"
#include "engine/object/EngineLog.h"

namespace engine {

namespace {
detail::SceneSystem& System() { return detail::Ctx().scenes; }

// An empty name means no scene at that index. It is also the result when no source is set, so both
// cases end in the callers' same error line.
std::string NameAt(int buildIndex) {
  ISceneSource* source = System().source.get();
  return source ? source->GetSceneName(buildIndex) : std::string();
}
}  // namespace

void SceneManager::SetSceneSource(std::shared_ptr<ISceneSource> source) { System().source = std::move(source); }

ISceneSource* SceneManager::sceneSource() { return System().source.get(); }

// Passing true for sync makes the builder run to its end within one Step. The returned operation
// is dropped, so a caller cannot follow the load or hold back its activation.
void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) { System().QueueLoad(name, mode, true); }

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
  std::string name = NameAt(buildIndex);
  if (name.empty()) {
    detail::LogError("Scene with build index " + std::to_string(buildIndex) + " cannot be loaded: there is none");
    return;
  }
  LoadScene(name, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
  return System().QueueLoad(name, mode, false);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
  std::string name = NameAt(buildIndex);
  if (name.empty()) {
    detail::LogError("Scene with build index " + std::to_string(buildIndex) + " cannot be loaded: there is none");
    return nullptr;
  }
  return LoadSceneAsync(name, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
  detail::SceneData* scene = System().FindByName(name);
  if (!scene) {
    detail::LogError("UnloadSceneAsync: scene '" + std::string(name) + "' is not loaded");
    return nullptr;
  }
  return System().QueueUnload(scene);
}

// Find also knows the persistent scene, so that one gets past the check here and is refused by
// QueueUnload instead.
std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene scene) {
  detail::SceneData* data = System().Find(scene.handle());
  if (!data) {
    detail::LogError("UnloadSceneAsync: scene '" + scene.name() + "' is not loaded");
    return nullptr;
  }
  return System().QueueUnload(data);
}

Scene SceneManager::GetActiveScene() {
  detail::SceneData* a = System().active();
  return a ? Scene(a->handle) : Scene();
}

bool SceneManager::SetActiveScene(Scene scene) {
  // Find gives null for a stale handle and SetActive answers null with false, so one test covers
  // both. The persistent scene is refused the same way.
  if (System().SetActive(System().Find(scene.handle()))) return true;
  detail::LogError("SetActiveScene: scene '" + scene.name() + "' is not loaded");
  return false;
}

Scene SceneManager::GetSceneByName(std::string_view name) {
  detail::SceneData* s = System().FindByName(name);
  return s ? Scene(s->handle) : Scene();
}

// Skips scenes on their way out, so a copy being unloaded does not hide another copy with the same
// index.
Scene SceneManager::GetSceneByBuildIndex(int buildIndex) {
  for (const auto& s : System().scenes()) {
    if (s->buildIndex == buildIndex && !s->unloading) return Scene(s->handle);
  }
  return Scene();
}

// Indices follow the order in which loads began and shift down when an earlier scene is removed.
// Scenes still loading or unloading are included.
Scene SceneManager::GetSceneAt(int index) {
  const auto& scenes = System().scenes();
  if (index < 0 || index >= static_cast<int>(scenes.size())) return Scene();
  return Scene(scenes[index]->handle);
}

int SceneManager::sceneCount() { return static_cast<int>(System().scenes().size()); }

int SceneManager::loadedSceneCount() {
  int n = 0;
  for (const auto& s : System().scenes()) {
    if (s->live()) ++n;
  }
  return n;
}

// Looks at every scene of that name: with two copies, one still loading and one live, the answer
// is true whichever comes first.
bool SceneManager::IsLoaded(std::string_view name) {
  for (const auto& s : System().scenes()) {
    if (s->name == name && s->live()) return true;
  }
  return false;
}

Scene SceneManager::persistentScene() { return Scene(System().persistent().handle); }

Signal<Scene, LoadSceneMode>& SceneManager::sceneLoaded() { return System().sceneLoaded; }
Signal<Scene>& SceneManager::sceneUnloaded() { return System().sceneUnloaded; }
Signal<Scene, Scene>& SceneManager::activeSceneChanged() { return System().activeSceneChanged; }

}  // namespace engine
