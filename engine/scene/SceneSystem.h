#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Signal.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/ISceneSource.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneData.h"
#include "engine/scene/SceneManager.h"

namespace engine::detail {

// State behind SceneManager and Scene handles.
class SceneSystem {
 public:
  SceneSystem();
  ~SceneSystem();

  SceneData* Find(int handle) const;
  SceneData* FindByName(std::string_view name) const;  // loaded or loading
  SceneData& persistent() { return *persistent_; }
  SceneData& templates() { return *templates_; }
  const std::vector<std::unique_ptr<SceneData>>& scenes() const { return scenes_; }

  // Scene that GameObject::Create puts new objects in.
  SceneData& DefaultTarget();
  SceneData* building() const { return building_; }

  SceneData* active() const { return Find(activeHandle_); }
  bool SetActive(SceneData* scene);

  // Name and build index of any handle ever issued (for unloaded scenes).
  const std::string& NameOf(int handle) const;
  int BuildIndexOf(int handle) const;

  std::shared_ptr<AsyncOperation> QueueLoad(std::string_view name, LoadSceneMode mode, bool sync);
  std::shared_ptr<AsyncOperation> QueueUnload(SceneData* scene);

  // Runs pending operations; called once a frame.
  void Step();

  // Destroys every scene's objects (persistent and templates included).
  void DestroyAll();

  std::shared_ptr<ISceneSource> source;
  Signal<Scene, LoadSceneMode> sceneLoaded;
  Signal<Scene> sceneUnloaded;
  Signal<Scene, Scene> activeSceneChanged;

 private:
  struct Op {
    enum class Kind { Load, Unload } kind = Kind::Load;
    enum class Stage { Start, Building, Ready, Finishing } stage = Stage::Start;
    std::string name;
    LoadSceneMode mode = LoadSceneMode::Single;
    bool sync = false;
    int handle = 0;
    int requestFrame = 0;
    std::shared_ptr<AsyncOperation> op;
    std::unique_ptr<ISceneBuilder> builder;
  };

  // Returns false when the operation must wait for a later frame.
  bool StepLoad(Op& op);
  bool StepUnload(Op& op);
  void Activate(Op& op, SceneData& scene);
  void DestroyScene(SceneData& scene);
  void Remove(SceneData* scene);
  SceneData& NewScene(const std::string& name, int buildIndex);
  void ChooseActiveAfterRemoval(int removedHandle);

  std::vector<std::unique_ptr<SceneData>> scenes_;
  std::unique_ptr<SceneData> persistent_;
  std::unique_ptr<SceneData> templates_;
  std::deque<Op> ops_;
  struct Info {
    std::string name;
    int buildIndex;
  };
  std::vector<Info> history_;  // index = handle
  SceneData* building_ = nullptr;
  int activeHandle_ = 0;
  bool stepping_ = false;
};

}  // namespace engine::detail
