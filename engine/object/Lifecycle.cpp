/*
 * Delivers lifecycle and frame callbacks and tears objects down. RefreshActive carries an active
 * change down the tree through Awake, Enable and Disable; Enable enters a component in ctx.live,
 * which the frame passes walk, and in ctx.startQueue, which RunPendingStarts drains. Callbacks can
 * change these lists while they are being walked, so leaving components have their slots set to
 * null and the gaps in ctx.live are closed later. Destruction marks the whole tree, runs OnDisable
 * and then OnDestroy through it, and frees it last.
 */
#include "engine/object/Lifecycle.h"

#include <algorithm>

#include "engine/loop/EngineContext.h"
#include "engine/scene/SceneData.h"

namespace engine {

using detail::Ctx;
using detail::EngineContext;

namespace {

// Clears slots instead of erasing them, so the index RunPendingStarts is using stays valid.
void RemoveFrom(std::vector<Component*>& list, Component* c) {
  for (auto& slot : list) {
    if (slot == c) slot = nullptr;
  }
}

void EraseFrom(std::vector<GameObject*>& list, GameObject* go) {
  auto it = std::find(list.begin(), list.end(), go);
  if (it != list.end()) list.erase(it);
}

void EraseFrom(std::vector<Transform*>& list, Transform* t) {
  auto it = std::find(list.begin(), list.end(), t);
  if (it != list.end()) list.erase(it);
}

template <class F>
void LivePass(EngineContext& ctx, F&& f) {
  if (ctx.liveHoles) EngineContextAccess::CompactLive(ctx);
  ++ctx.liveIterating;
  // The count is taken before the loop: with three entries, a fourth enabled by a callback waits
  // for the next pass. Indexing, unlike iterators, survives the list growing. liveIterating is a
  // counter, so a nested pass does not compact the list under the outer one.
  const size_t n = ctx.live.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = ctx.live[i];
    if (c) f(c);
  }
  --ctx.liveIterating;
  if (ctx.liveHoles) EngineContextAccess::CompactLive(ctx);
}

}  // namespace

void EngineContextAccess::Awake(Component* c) {
  if (c->awoken_ || c->destroyed_) return;
  // Set before the call, so an activation triggered from inside Awake cannot run it again.
  c->awoken_ = true;
  if (!c->ReceivesCallbacks()) return;
  Guard(c, "Awake", [c] { c->Awake(); });
}

void EngineContextAccess::Enable(Component* c) {
  if (c->live_ || c->destroyed_ || !c->ReceivesCallbacks()) return;
  EngineContext& ctx = Ctx();
  c->live_ = true;
  c->updateIndex_ = static_cast<int>(ctx.live.size());
  ctx.live.push_back(c);
  // Start runs once in a lifetime, so a component that has started is not queued when it is
  // enabled again.
  if (!c->started_ && !c->startQueued_) {
    c->startQueued_ = true;
    ctx.startQueue.push_back(c);
  }
  // The callback comes after the bookkeeping, so an OnEnable that disables its own component finds
  // a complete entry to undo.
  Guard(c, "OnEnable", [c] { c->OnEnable(); });
}

void EngineContextAccess::Disable(Component* c) {
  if (!c->live_) return;
  EngineContext& ctx = Ctx();
  c->live_ = false;
  // The stored index avoids a search, and the slot is cleared only if it still holds this
  // component.
  if (c->updateIndex_ >= 0 && c->updateIndex_ < static_cast<int>(ctx.live.size()) && ctx.live[c->updateIndex_] == c) {
    ctx.live[c->updateIndex_] = nullptr;
    ctx.liveHoles = true;
  }
  c->updateIndex_ = -1;
  // A component disabled before its Start leaves both the queue and the batch being run; the next
  // Enable queues it again.
  if (c->startQueued_) {
    RemoveFrom(ctx.startQueue, c);
    RemoveFrom(ctx.startBatch, c);
    c->startQueued_ = false;
  }
  Guard(c, "OnDisable", [c] { c->OnDisable(); });
}

void EngineContextAccess::CompactLive(EngineContext& ctx) {
  // During a pass the gaps stay and liveHoles remains set, so LivePass compacts when the outermost
  // pass ends. Otherwise [A, null, B] becomes [A, B], order is kept and B's updateIndex_ goes from
  // 2 to 1.
  if (ctx.liveIterating > 0) return;
  size_t w = 0;
  for (size_t r = 0; r < ctx.live.size(); ++r) {
    Component* c = ctx.live[r];
    if (!c) continue;
    c->updateIndex_ = static_cast<int>(w);
    ctx.live[w++] = c;
  }
  ctx.live.resize(w);
  ctx.liveHoles = false;
}

bool EngineContextAccess::ParentActive(const GameObject* go) {
  if (Transform* p = go->transform_->parent_) return p->gameObject()->activeInHierarchy_;
  return go->scene_ && go->scene_->live();
}

void EngineContextAccess::RefreshActive(GameObject* go) {
  const bool want = go->activeSelf_ && !go->destroying_ && ParentActive(go);
  if (want == go->activeInHierarchy_) return;
  // Stored before the callbacks, so a nested call wanting the same state returns at once, and one
  // wanting the opposite flips the flag, which the checks below notice.
  go->activeInHierarchy_ = want;
  const auto self = go->control_;
  // The size is read again each round because Awake may add components. AttachComponent has
  // already woken those, and awoken_ and live_ turn the repeat into a no-op.
  for (size_t i = 0; i < go->components_.size(); ++i) {
    Component* c = go->components_[i].get();
    const auto cc = c->control_;
    if (want) {
      Awake(c);
      if (!self->target || go->activeInHierarchy_ != want) return;
      if (cc->target && c->enabled_ && !c->destroyed_) Enable(c);
    } else {
      Disable(c);
      // Checked even where Disable had nothing to do, since a component with enabled off may still
      // own running routines.
      if (cc->target && c->routineCount_ > 0) Ctx().routines.StopOwnedBy(c);
    }
    // Stops if a callback destroyed the object or switched it back; in the latter case the nested
    // RefreshActive has already dealt with the tree.
    if (!self->target || go->activeInHierarchy_ != want) return;
  }
  // A child may leave (or another join) while it wakes: the children are
  // taken first and each is refreshed only while it is still a child, so a
  // child that moves itself out never makes its neighbour be skipped.
  const std::vector<Transform*> children = go->transform_->children_;
  for (Transform* child : children) {
    const auto& now = go->transform_->children_;
    if (std::find(now.begin(), now.end(), child) == now.end()) continue;
    RefreshActive(child->gameObject());
    if (!self->target || go->activeInHierarchy_ != want) return;
  }
  // Children added while the others woke (made by their Awake) get their
  // state too.
  for (size_t i = 0; i < go->transform_->children_.size(); ++i) {
    Transform* child = go->transform_->children_[i];
    if (std::find(children.begin(), children.end(), child) != children.end()) continue;
    RefreshActive(child->gameObject());
    if (!self->target || go->activeInHierarchy_ != want) return;
  }
}

bool EngineContextAccess::CanRunRoutines(const Component* c) {
  const GameObject* go = c->gameObject_;
  return go && !c->destroyed_ && !go->destroying_ && go->activeInHierarchy_;
}

void EngineContextAccess::DestroyNow(Object* obj) {
  if (!obj || !obj->IsAlive()) return;
  if (auto* go = dynamic_cast<GameObject*>(obj)) {
    // The order of the casts matters: a Transform is also a Component, so it must be recognised
    // before the general component case.
    DestroyGameObjectNow(go);
  } else if (auto* t = dynamic_cast<Transform*>(obj)) {
    detail::LogError("A Transform cannot be destroyed on its own; destroy its GameObject instead", t);
  } else if (auto* c = dynamic_cast<Component*>(obj)) {
    DestroyComponentNow(c);
  } else {
    obj->destroyPending_ = true;
    obj->DestroyObject();
  }
}

void EngineContextAccess::DestroyGameObjectNow(GameObject* go) {
  if (go->destroying_) return;

  // OnDisable through the whole tree first, then OnDestroy, parents first.
  struct Walk {
    // The whole tree is marked before the first callback, so AttachComponent and CanRunRoutines
    // refuse its objects, and a destroy call on a member from within a callback returns early.
    static void Mark(GameObject* g) {
      g->destroying_ = true;
      g->destroyPending_ = true;
      for (Transform* child : g->transform_->children_) Mark(child->gameObject());
    }
    static void Disable(GameObject* g) {
      g->activeInHierarchy_ = false;
      for (size_t i = 0; i < g->components_.size(); ++i) {
        Component* c = g->components_[i].get();
        EngineContextAccess::Disable(c);
        if (c->routineCount_ > 0) Ctx().routines.StopOwnedBy(c);
      }
      for (size_t i = 0; i < g->transform_->children_.size(); ++i) {
        Disable(g->transform_->children_[i]->gameObject());
      }
    }
    static void Destroyed(GameObject* g) {
      for (size_t i = 0; i < g->components_.size(); ++i) {
        Component* c = g->components_[i].get();
        if (c->destroyed_) continue;
        // Set before OnDestroy, so GetComponent stops returning the component and Enable refuses
        // it. OnDestroy itself is kept for components whose Awake was delivered.
        c->destroyed_ = true;
        if (c->awoken_ && c->ReceivesCallbacks()) Guard(c, "OnDestroy", [c] { c->OnDestroy(); });
      }
      for (size_t i = 0; i < g->transform_->children_.size(); ++i) {
        Destroyed(g->transform_->children_[i]->gameObject());
      }
    }
  };
  Walk::Mark(go);
  Walk::Disable(go);
  Walk::Destroyed(go);
  // Unlinking follows the callbacks, so they can still reach the parent and scene, and precedes
  // deletion, so neither list is left with a pointer to a freed object.
  Unlink(go);
  DeleteTree(go);
}

void EngineContextAccess::DeleteTree(GameObject* go) {
  // Children first; whatever callbacks attached meanwhile is cleaned up here
  // so no frame list keeps a pointer to freed memory.
  std::vector<Transform*> children;
  children.swap(go->transform_->children_);
  for (Transform* child : children) {
    child->parent_ = nullptr;
    DeleteTree(child->gameObject());
  }
  EngineContext& ctx = Ctx();
  for (auto& c : go->components_) {
    // Runs no lifecycle callback: the entries are cleared by hand, because OnDisable was already
    // delivered by the walk above.
    if (c->live_) {
      c->live_ = false;
      if (c->updateIndex_ >= 0 && c->updateIndex_ < static_cast<int>(ctx.live.size()) &&
          ctx.live[c->updateIndex_] == c.get()) {
        ctx.live[c->updateIndex_] = nullptr;
        ctx.liveHoles = true;
      }
    }
    if (c->startQueued_) {
      RemoveFrom(ctx.startQueue, c.get());
      RemoveFrom(ctx.startBatch, c.get());
    }
    if (c->routineCount_ > 0) ctx.routines.StopOwnedBy(c.get());
    c->destroyed_ = true;
    c->MarkDead();
  }
  // Deleting the object frees its components through components_. Child objects are not owned that
  // way, which is why they are deleted by the recursion above.
  go->MarkDead();
  delete go;
}

void EngineContextAccess::DestroyComponentNow(Component* c) {
  if (c->destroyed_) return;
  if (dynamic_cast<Transform*>(c)) {
    detail::LogError("A Transform cannot be destroyed on its own; destroy its GameObject instead", c);
    return;
  }
  GameObject* go = c->gameObject_;
  // A tree being torn down destroys its components itself.
  if (go && go->destroying_) return;
  // OnDisable may destroy this same component, so the control block is kept to detect that before
  // c is touched again.
  const auto cc = c->control_;
  c->destroyPending_ = true;
  Disable(c);
  if (!cc->target || c->destroyed_) return;  // a callback got there first
  if (c->routineCount_ > 0) Ctx().routines.StopOwnedBy(c);
  c->destroyed_ = true;
  if (c->awoken_ && c->ReceivesCallbacks()) Guard(c, "OnDestroy", [c] { c->OnDestroy(); });
  if (c->routineCount_ > 0) Ctx().routines.StopOwnedBy(c);
  c->MarkDead();
  if (!go) return;
  // The position is looked up only now because callbacks may have changed the list. Erasing the
  // entry frees c, so it must not be used afterwards.
  auto& list = go->components_;
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->get() == c) {
      list.erase(it);
      break;
    }
  }
}

void EngineContextAccess::SetSceneRecursive(GameObject* go, detail::SceneData* scene) {
  go->scene_ = scene;
  for (Transform* child : go->transform_->children_) SetSceneRecursive(child->gameObject(), scene);
}

void EngineContextAccess::AddRoot(GameObject* go, detail::SceneData* scene) {
  SetSceneRecursive(go, scene);
  scene->roots.push_back(go);
}

void EngineContextAccess::Unlink(GameObject* go) {
  Transform* t = go->transform_;
  if (t->parent_) {
    EraseFrom(t->parent_->children_, t);
    t->parent_ = nullptr;
    t->MarkWorldChanged();
  } else if (go->scene_) {
    EraseFrom(go->scene_->roots, go);
  }
}

GameObject* EngineContextAccess::NewGameObject(std::string name) { return new GameObject(std::move(name)); }

void EngineContextAccess::RunPendingStarts(EngineContext& ctx) {
  if (ctx.startQueue.empty()) return;
  // After the swap the queue is empty, and components enabled by a Start wait there for the next
  // call. The batch lives in the context so that Disable can clear entries not yet reached.
  ctx.startBatch.swap(ctx.startQueue);
  for (size_t i = 0; i < ctx.startBatch.size(); ++i) {
    Component* c = ctx.startBatch[i];
    if (!c) continue;
    ctx.startBatch[i] = nullptr;
    c->startQueued_ = false;
    if (!c->live_ || c->started_) continue;
    // Set before the call, so a component that disables and enables itself inside Start is not
    // queued a second time.
    c->started_ = true;
    Guard(c, "Start", [c] { c->Start(); });
  }
  ctx.startBatch.clear();
}

void EngineContextAccess::FixedUpdatePass(EngineContext& ctx) {
  LivePass(ctx, [](Component* c) {
    // A component enabled since the last RunPendingStarts is in the list without having started;
    // it is passed over so that Start comes first.
    if (c->started_) Guard(c, "FixedUpdate", [c] { c->FixedUpdate(); });
  });
}

void EngineContextAccess::UpdatePass(EngineContext& ctx) {
  LivePass(ctx, [](Component* c) {
    if (c->started_) Guard(c, "Update", [c] { c->Update(); });
  });
}

void EngineContextAccess::LateUpdatePass(EngineContext& ctx) {
  LivePass(ctx, [](Component* c) {
    if (c->started_) Guard(c, "LateUpdate", [c] { c->LateUpdate(); });
  });
}

// Unlike the update passes, this one and the pause and quit passes do not test started_, so a hook
// can arrive before Start.
void EngineContextAccess::FocusPass(EngineContext& ctx, bool hasFocus) {
  LivePass(ctx, [hasFocus](Component* c) {
    Guard(c, "OnApplicationFocus", [c, hasFocus] { c->OnApplicationFocus(hasFocus); });
  });
}

void EngineContextAccess::PausePass(EngineContext& ctx, bool paused) {
  LivePass(ctx,
           [paused](Component* c) { Guard(c, "OnApplicationPause", [c, paused] { c->OnApplicationPause(paused); }); });
}

void EngineContextAccess::QuitPass(EngineContext& ctx) {
  LivePass(ctx, [](Component* c) { Guard(c, "OnApplicationQuit", [c] { c->OnApplicationQuit(); }); });
}

}  // namespace engine
