#pragma once

#include <string>
#include <vector>

namespace engine {
class GameObject;

namespace detail {

// What a Scene handle points at. Lives in the scene system for as long as
// the scene is loaded or loading.
struct SceneData {
  int handle = 0;
  std::string name;
  int buildIndex = -1;
  bool activated = false;  // the load finished; objects may be awake
  bool unloading = false;
  bool unloadQueued = false;  // an unload was asked for and has not run yet
  bool persistent = false;    // the DontDestroyOnLoad scene
  bool templates = false;     // holder of never-active template objects
  std::vector<GameObject*> roots;

  // Objects in this scene may be active.
  bool live() const { return activated && !unloading && !templates; }
};

}  // namespace detail
}  // namespace engine
