#pragma once

#include <exception>

#include "engine/object/Component.h"
#include "engine/object/EngineLog.h"
#include "engine/object/GameObject.h"

namespace engine {
namespace detail {
struct SceneData;
struct EngineContext;
}  // namespace detail

// The engine's privileged side of the object model: lifecycle delivery,
// activation, destruction and tree bookkeeping.
struct EngineContextAccess {
  // Runs a component callback; an exception is logged and goes no further,
  // so one faulty component cannot stop the frame.
  template <class F>
  static void Guard(Component* c, const char* what, F&& f) {
    try {
      f();
    } catch (...) {
      detail::LogCallbackException(what, c, std::current_exception());
    }
  }

  static void Awake(Component* c);
  static void Enable(Component* c);
  static void Disable(Component* c);
  // Recomputes activeInHierarchy for go and its subtree, delivering
  // Awake/OnEnable or OnDisable where it changes.
  static void RefreshActive(GameObject* go);
  static bool ParentActive(const GameObject* go);

  static void DestroyNow(Object* obj);
  static void DestroyGameObjectNow(GameObject* go);
  static void DestroyComponentNow(Component* c);
  // Deletes a tree that never ran callbacks (a failed copy).
  static void DeleteTree(GameObject* go);

  static void SetSceneRecursive(GameObject* go, detail::SceneData* scene);
  static void AddRoot(GameObject* go, detail::SceneData* scene);
  static void Unlink(GameObject* go);  // from its parent or its scene's roots

  static GameObject* NewGameObject(std::string name);

  // Frame passes.
  static void CompactLive(detail::EngineContext& ctx);
  static void RunPendingStarts(detail::EngineContext& ctx);
  static void FixedUpdatePass(detail::EngineContext& ctx);
  static void UpdatePass(detail::EngineContext& ctx);
  static void LateUpdatePass(detail::EngineContext& ctx);
  static void FocusPass(detail::EngineContext& ctx, bool hasFocus);
  static void PausePass(detail::EngineContext& ctx, bool paused);
  static void QuitPass(detail::EngineContext& ctx);

  static int& RoutineCount(Component* c) { return c->routineCount_; }
  static bool CanRunRoutines(const Component* c);
};

}  // namespace engine
