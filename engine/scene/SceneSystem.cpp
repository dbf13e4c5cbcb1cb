/*
 * Owns the scenes and carries out queued loads and unloads, one operation at a time from the front
 * of a queue. QueueLoad and QueueUnload check a request and append it; Step then drives the front
 * one through its stages, and an operation that returns false stays in front and holds up the
 * rest. A load adds its scene first, lets the builder fill it, then activates it; an unload
 * destroys objects on one frame and removes the scene on the next. Scenes are found by integer
 * handle, and callbacks can run in the middle of these steps, so pointers are looked up again
 * afterwards.
 */
#include "engine/scene/SceneSystem.h"

#include <algorithm>

#include "engine/loop/EngineContext.h"
#include "engine/object/EngineLog.h"
#include "engine/object/GameObject.h"
#include "engine/object/Lifecycle.h"

namespace engine::detail {

namespace {
// NameOf returns a reference, so its empty answer needs an object that outlives the call.
const std::string kNoName;
}

SceneSystem::SceneSystem() {
  // Takes up index 0, so that handle 0 can mean no scene. The persistent scene then gets handle 1
  // and the first ordinary one handle 2.
  history_.push_back({"", -1});
  persistent_ = std::make_unique<SceneData>();
  // A handle is the index its history_ entry is about to get, so it must be read before the
  // push_back below.
  persistent_->handle = static_cast<int>(history_.size());
  persistent_->name = "DontDestroyOnLoad";
  persistent_->activated = true;
  persistent_->persistent = true;
  history_.push_back({persistent_->name, -1});
  templates_ = std::make_unique<SceneData>();
  // Find rejects handles of 0 or less, so this scene cannot be reached through a handle.
  templates_->handle = -1;
  templates_->name = "Templates";
  templates_->templates = true;
}

SceneSystem::~SceneSystem() = default;

SceneData* SceneSystem::Find(int handle) const {
  if (handle <= 0) return nullptr;
  if (handle == persistent_->handle) return persistent_.get();
  for (const auto& s : scenes_) {
    if (s->handle == handle) return s.get();
  }
  return nullptr;
}

SceneData* SceneSystem::FindByName(std::string_view name) const {
  for (const auto& s : scenes_) {
    if (s->name == name && !s->unloading) return s.get();
  }
  return nullptr;
}

// Entries are not erased when a scene goes, so a handle keeps its name and build index after the
// unload.
const std::string& SceneSystem::NameOf(int handle) const {
  if (handle <= 0 || handle >= static_cast<int>(history_.size())) return kNoName;
  return history_[handle].name;
}

int SceneSystem::BuildIndexOf(int handle) const {
  if (handle <= 0 || handle >= static_cast<int>(history_.size())) return -1;
  return history_[handle].buildIndex;
}

// The scene is in scenes_ from here on, though not yet activated. The returned reference survives
// growth of the vector, since that moves only the unique_ptrs.
SceneData& SceneSystem::NewScene(const std::string& name, int buildIndex) {
  auto data = std::make_unique<SceneData>();
  data->handle = static_cast<int>(history_.size());
  data->name = name;
  data->buildIndex = buildIndex;
  history_.push_back({name, buildIndex});
  scenes_.push_back(std::move(data));
  return *scenes_.back();
}

// A scene being built comes first, so objects made by a builder land in it and not in the active
// scene. Next come the active scene, then the first live one.
SceneData& SceneSystem::DefaultTarget() {
  if (building_) return *building_;
  SceneData* a = active();
  if (a && a->live()) return *a;
  for (const auto& s : scenes_) {
    if (s->live()) return *s;
  }
  // Code that creates objects before any scene is loaded (tests, tools)
  // gets a plain scene, as an editor's untitled scene.
  SceneData& scene = NewScene("Untitled", -1);
  // SetActive refuses a scene that is not live, so the flag must be set before the call.
  scene.activated = true;
  SetActive(&scene);
  return scene;
}

bool SceneSystem::SetActive(SceneData* scene) {
  if (!scene || !scene->live() || scene->persistent) return false;
  if (scene->handle == activeHandle_) return true;
  const int old = activeHandle_;
  // Stored before the signal is raised, so a listener asking for the active scene already gets the
  // new one.
  activeHandle_ = scene->handle;
  activeSceneChanged.Raise(Scene(old), Scene(activeHandle_));
  return true;
}

// Checks the name now, so that the caller learns of a bad one at once. StepLoad checks again,
// because the source may have been replaced by the time the operation starts.
std::shared_ptr<AsyncOperation> SceneSystem::QueueLoad(std::string_view name, LoadSceneMode mode, bool sync) {
  if (!source || !source->HasScene(name)) {
    LogError("Scene '" + std::string(name) + "' cannot be loaded: " +
             (source ? "the scene source has no scene of that name" : "no scene source is set"));
    return nullptr;
  }
  Op op;
  op.kind = Op::Kind::Load;
  op.name = std::string(name);
  op.mode = mode;
  op.sync = sync;
  op.requestFrame = Ctx().time.frameCount;
  op.op = std::make_shared<AsyncOperation>();
  auto result = op.op;
  ops_.push_back(std::move(op));
  return result;
}

std::shared_ptr<AsyncOperation> SceneSystem::QueueUnload(SceneData* scene) {
  if (!scene || scene->persistent || !scene->live() || scene->unloadQueued) {
    LogError("UnloadSceneAsync: scene '" + (scene ? scene->name : std::string()) + "' is not loaded");
    return nullptr;
  }
  // Counts live scenes with no unload pending, this one included. With A and B live, unloading A
  // counts 2 and is accepted; unloading B right after counts 1 and is refused, so the queue cannot
  // empty the game of scenes.
  int remaining = 0;
  for (const auto& s : scenes_) {
    if (s->live() && !s->unloadQueued) ++remaining;
  }
  if (remaining <= 1) {
    LogError("UnloadSceneAsync: unloading the last loaded scene '" + scene->name + "' is not supported");
    return nullptr;
  }
  scene->unloadQueued = true;
  Op op;
  op.kind = Op::Kind::Unload;
  op.name = scene->name;
  op.handle = scene->handle;
  op.requestFrame = Ctx().time.frameCount;
  op.op = std::make_shared<AsyncOperation>();
  auto result = op.op;
  ops_.push_back(std::move(op));
  return result;
}

void SceneSystem::Step() {
  // A callback run by an operation may end up here again; the nested call must not work on the
  // operation already in progress.
  if (stepping_) return;
  stepping_ = true;
  const int frame = Ctx().time.frameCount;
  while (!ops_.empty()) {
    // The reference stays good while callbacks queue more work, as push_back on a deque does not
    // move its elements.
    Op& op = ops_.front();
    // An operation asked for on frame 10 runs on frame 11 at the earliest. This also ends the loop
    // when a callback queues a new load on each pass, since that one carries the current frame.
    if (op.requestFrame >= frame) break;
    const bool finished = op.kind == Op::Kind::Load ? StepLoad(op) : StepUnload(op);
    if (!finished) break;
    ops_.pop_front();
  }
  stepping_ = false;
}

bool SceneSystem::StepLoad(Op& op) {
  AsyncOperation& async = *op.op;
  // Returns true because a failed load is finished and must leave the queue. If no scene was made
  // yet, op.handle is 0 and Find gives null, so there is nothing to destroy.
  auto fail = [&](const std::string& why) {
    LogError("Scene '" + op.name + "' could not be loaded: " + why);
    if (SceneData* s = Find(op.handle)) {
      DestroyScene(*s);
      Remove(s);
    }
    async.Fail(why);
    return true;
  };

  if (op.stage == Op::Stage::Start) {
    if (!source || !source->HasScene(op.name)) return fail("the scene source has no scene of that name");
    SceneData& scene = NewScene(op.name, source->GetBuildIndex(op.name));
    op.handle = scene.handle;
    try {
      op.builder = source->BeginBuild(op.name);
    } catch (const std::exception& e) {
      return fail(e.what());
    }
    if (!op.builder) return fail("the scene source gave no builder");
    op.stage = Op::Stage::Building;
  }

  // Each pass is one builder step. A sync load goes round until the builder is done; an async one
  // leaves after each unfinished step and resumes here next frame.
  while (op.stage == Op::Stage::Building) {
    SceneData* scene = Find(op.handle);
    if (!scene) return fail("the scene was removed while it was being built");
    float progress = 0.0f;
    std::string error;
    SceneBuildStatus status;
    // Makes DefaultTarget send new objects to this scene for the length of the step. It is reset
    // after the catch, so a throwing builder does not leave it set.
    building_ = scene;
    try {
      status = op.builder->Step(Scene(op.handle), progress, error);
    } catch (const std::exception& e) {
      status = SceneBuildStatus::Failed;
      error = e.what();
    }
    building_ = nullptr;
    if (status == SceneBuildStatus::Failed) return fail(error.empty() ? "the scene builder failed" : error);
    // Building fills the first 0.9 of the progress: a builder at 0.5 shows as 0.45. The rest is
    // reported by Activate.
    async.SetProgress(0.9f * std::clamp(progress, 0.0f, 1.0f));
    if (status == SceneBuildStatus::Done) {
      async.SetProgress(0.9f);
      op.builder.reset();
      op.stage = Op::Stage::Ready;
    } else if (!op.sync) {
      return false;
    }
  }

  // Reached in the same frame the builder finishes, and again on each later frame while activation
  // is held back, since stage Ready skips the loop above.
  if (!op.sync && !async.allowSceneActivation()) return false;
  SceneData* scene = Find(op.handle);
  if (!scene) return fail("the scene was removed before activation");
  Activate(op, *scene);
  return true;
}

void SceneSystem::Activate(Op& op, SceneData& scene) {
  const int handle = scene.handle;
  const int previousActive = activeHandle_;
  if (op.mode == LoadSceneMode::Single) {
    // The new scene is the active one and the target of new objects while
    // the old ones go, so teardown callbacks do not land in a dying scene.
    activeHandle_ = handle;
    building_ = &scene;
    // Remove erases from scenes_, so the loop below needs its own list.
    std::vector<SceneData*> others;
    for (const auto& s : scenes_) {
      if (s.get() != &scene) others.push_back(s.get());
    }
    for (SceneData* s : others) {
      const int h = s->handle;
      // The active handle was moved to the new scene above, so this picks no other active scene
      // and raises no activeSceneChanged. Listeners hear one change, further down.
      DestroyScene(*s);
      Remove(s);
      sceneUnloaded.Raise(Scene(h));
    }
    building_ = nullptr;
  }
  // The callbacks above may have removed the new scene too, so it is looked up again.
  SceneData* target = Find(handle);
  if (!target) return;
  target->activated = true;
  // Handles, not pointers: a callback may destroy a later root.
  std::vector<Ref<GameObject>> roots(target->roots.begin(), target->roots.end());
  for (const auto& r : roots) {
    if (GameObject* go = r.Get()) EngineContextAccess::RefreshActive(go);
  }
  // Raised directly, as activeHandle_ already holds the new scene and SetActive would return
  // without a signal. An additive load takes over only when there is no live active scene.
  if (op.mode == LoadSceneMode::Single) {
    if (previousActive != handle) activeSceneChanged.Raise(Scene(previousActive), Scene(handle));
  } else if (!active() || !active()->live()) {
    SetActive(target);
  }
  sceneLoaded.Raise(Scene(handle), op.mode);
  op.op->SetProgress(1.0f);
  op.op->Complete();
}

bool SceneSystem::StepUnload(Op& op) {
  AsyncOperation& async = *op.op;
  SceneData* scene = Find(op.handle);
  if (op.stage == Op::Stage::Start) {
    // A Single load that ran earlier in the queue may already have taken this scene away. That
    // ends the operation as failed.
    if (!scene || scene->unloading) {
      LogError("UnloadSceneAsync: scene '" + op.name + "' is no longer loaded");
      async.Fail("the scene is not loaded");
      return true;
    }
    DestroyScene(*scene);
    async.SetProgress(0.9f);
    op.stage = Op::Stage::Finishing;
    // Waiting a frame leaves the emptied scene in the list until the next Step, which then removes
    // it.
    return false;
  }
  if (scene) {
    // A second sweep, for roots that joined the scene since the first one.
    DestroyScene(*scene);
    Remove(scene);
  }
  sceneUnloaded.Raise(Scene(op.handle));
  async.SetProgress(1.0f);
  async.Complete();
  return true;
}

// Empties the scene but leaves it in scenes_; Remove takes it out. The flag goes up first, so
// FindByName no longer offers the scene to callbacks. Roots are held as Refs because destroying
// one may destroy another, whose Ref then gives null.
void SceneSystem::DestroyScene(SceneData& scene) {
  scene.unloading = true;
  ChooseActiveAfterRemoval(scene.handle);
  std::vector<Ref<GameObject>> roots(scene.roots.begin(), scene.roots.end());
  for (const auto& r : roots) {
    if (GameObject* go = r.Get()) EngineContextAccess::DestroyGameObjectNow(go);
  }
}

void SceneSystem::Remove(SceneData* scene) {
  // Roots still here are being torn down further up the stack; they must
  // not point at the scene once it is gone.
  for (GameObject* r : std::vector<GameObject*>(scene->roots)) EngineContextAccess::SetSceneRecursive(r, nullptr);
  scene->roots.clear();
  const int handle = scene->handle;
  if (building_ == scene) building_ = nullptr;
  scenes_.erase(std::remove_if(scenes_.begin(), scenes_.end(),
                               [scene](const std::unique_ptr<SceneData>& s) { return s.get() == scene; }),
                scenes_.end());
  // Does nothing when DestroyScene has already moved the active handle on. Otherwise the erased
  // scene can no longer be picked as its own successor.
  ChooseActiveAfterRemoval(handle);
}

void SceneSystem::ChooseActiveAfterRemoval(int removedHandle) {
  if (activeHandle_ != removedHandle) return;
  // 0 stays when no live scene is left; active() then gives null and the next DefaultTarget call
  // makes a new scene.
  int next = 0;
  for (const auto& s : scenes_) {
    if (s->live()) {
      next = s->handle;
      break;
    }
  }
  activeHandle_ = next;
  activeSceneChanged.Raise(Scene(removedHandle), Scene(next));
}

void SceneSystem::DestroyAll() {
  // Shutdown: listeners hear nothing more (many of them are going away too).
  sceneLoaded.Clear();
  sceneUnloaded.Clear();
  activeSceneChanged.Clear();
  ops_.clear();
  std::vector<SceneData*> all;
  for (const auto& s : scenes_) all.push_back(s.get());
  for (SceneData* s : all) {
    DestroyScene(*s);
    Remove(s);
  }
  // Emptied last and kept as objects, since both are members that other code reaches by reference.
  for (SceneData* s : {persistent_.get(), templates_.get()}) {
    std::vector<Ref<GameObject>> roots(s->roots.begin(), s->roots.end());
    for (const auto& r : roots) {
      if (GameObject* go = r.Get()) EngineContextAccess::DestroyGameObjectNow(go);
    }
  }
}

}  // namespace engine::detail
