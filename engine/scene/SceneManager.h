#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/object/Signal.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/ISceneSource.h"
#include "engine/scene/Scene.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

// Loads and unloads scenes built by the registered ISceneSource. Every
// operation finishes on a later frame's scene step (right after input, so a
// scene loaded on frame N gets its first Update on frame N). Operations run
// one at a time in the order asked; a load held back by
// allowSceneActivation == false keeps later ones waiting. A Single load
// unloads every other scene when it activates; objects in the persistent
// scene (DontDestroyOnLoad) are never unloaded. Scene counts and indices
// leave the persistent scene out.
class SceneManager {
 public:
  static void SetSceneSource(std::shared_ptr<ISceneSource> source);
  static ISceneSource* sceneSource();

  // Loads on the next frame's scene step, in one go. An unknown scene is an
  // error line and nothing happens.
  static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  // Null (with an error line) for an unknown scene.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                        LoadSceneMode mode = LoadSceneMode::Single);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  // Null (with an error line) for a scene that is not loaded, or the last
  // loaded scene.
  static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);
  static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene scene);

  static Scene GetActiveScene();
  // False (with an error line) when the scene is not loaded.
  static bool SetActiveScene(Scene scene);
  // First scene with that name, loaded or loading; invalid when none.
  static Scene GetSceneByName(std::string_view name);
  static Scene GetSceneByBuildIndex(int buildIndex);
  static Scene GetSceneAt(int index);
  static int sceneCount();
  static int loadedSceneCount();
  static bool IsLoaded(std::string_view name);
  // The scene of DontDestroyOnLoad objects.
  static Scene persistentScene();

  // Raised when a load activates its scene, and when an unload has removed
  // its scene (that handle is then invalid but still gives its name and
  // build index).
  static Signal<Scene, LoadSceneMode>& sceneLoaded();
  static Signal<Scene>& sceneUnloaded();
  static Signal<Scene, Scene>& activeSceneChanged();
};

}  // namespace engine
