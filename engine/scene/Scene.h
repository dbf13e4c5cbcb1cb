#pragma once

#include <string>
#include <vector>

namespace engine {

class GameObject;

// Value handle to a loaded (or loading) scene, cheap to copy and compare.
// A handle to a scene that was unloaded reads as invalid, not loaded and
// without roots, but keeps its name and build index.
class Scene {
 public:
  Scene() = default;

  bool IsValid() const;
  const std::string& name() const;
  int buildIndex() const;
  // True once the load has activated the scene, until its unload starts.
  bool isLoaded() const;
  int rootCount() const;
  std::vector<GameObject*> GetRootGameObjects() const;
  void GetRootGameObjects(std::vector<GameObject*>& out) const;

  int handle() const { return handle_; }

  bool operator==(const Scene& other) const { return handle_ == other.handle_; }
  bool operator!=(const Scene& other) const { return handle_ != other.handle_; }

  explicit Scene(int handle) : handle_(handle) {}

 private:
  int handle_ = 0;
};

}  // namespace engine
