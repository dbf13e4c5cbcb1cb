/*
 * Answers each query by looking the handle up in the scene system at the time of the call, so a
 * Scene holds no pointer that an unload could leave dangling.
 */
#include "engine/scene/Scene.h"

#include "engine/loop/EngineContext.h"

namespace engine {

namespace {
detail::SceneData* Data(int handle) { return detail::Ctx().scenes.Find(handle); }
}  // namespace

bool Scene::IsValid() const { return Data(handle_) != nullptr; }

const std::string& Scene::name() const { return detail::Ctx().scenes.NameOf(handle_); }

int Scene::buildIndex() const { return detail::Ctx().scenes.BuildIndexOf(handle_); }

bool Scene::isLoaded() const {
  const detail::SceneData* d = Data(handle_);
  return d && d->activated && !d->unloading;
}

int Scene::rootCount() const {
  const detail::SceneData* d = Data(handle_);
  return d ? static_cast<int>(d->roots.size()) : 0;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> out;
  GetRootGameObjects(out);
  return out;
}

void Scene::GetRootGameObjects(std::vector<GameObject*>& out) const {
  // Appends without clearing, so a caller that reuses a vector must empty it first; a handle that
  // is not found adds nothing.
  if (const detail::SceneData* d = Data(handle_)) out.insert(out.end(), d->roots.begin(), d->roots.end());
}

}  // namespace engine
