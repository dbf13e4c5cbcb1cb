/*
 * Gives each object a fresh id and a shared liveness block, and turns destroy requests into work
 * for the engine context. Destroy queues the control block, DestroyImmediate acts on the spot, and
 * DontDestroyOnLoad relinks a tree under the persistent scene. All three ignore null and dead
 * objects.
 */
#include "engine/object/Object.h"

#include <atomic>

#include "engine/loop/EngineContext.h"
#include "engine/object/GameObject.h"
#include "engine/object/Lifecycle.h"

namespace engine {

namespace {
std::atomic<int> g_nextInstanceId{1};
}

Object::Object() : instanceId_(g_nextInstanceId++), control_(std::make_shared<ObjectControl>()) {
  control_->target = this;
}

Object::Object(std::string name) : Object() { name_ = std::move(name); }

Object::Object(const Object& other) : Object() { name_ = other.name_; }

// Only the name is taken over; the id and control block stay, so existing handles keep reading
// this object.
Object& Object::operator=(const Object& other) {
  name_ = other.name_;
  return *this;
}

Object::~Object() {
  if (control_->target == this) control_->target = nullptr;
}

void Object::MarkDead() { control_->target = nullptr; }

void Object::DestroyObject() { MarkDead(); }

void Object::Destroy(Object* obj, float delaySeconds) {
  if (!obj || !obj->IsAlive()) return;
  if (auto* t = dynamic_cast<Transform*>(obj)) {
    detail::LogError("A Transform cannot be destroyed on its own; destroy its GameObject instead", t);
    return;
  }
  auto& ctx = detail::Ctx();
  if (delaySeconds > 0.0f) {
    // The entry holds the control block, not the raw pointer, so an object that dies during the
    // wait shows as a null target. The pending flag stays unset here, so a plain Destroy can still
    // queue it sooner.
    ctx.delayedDestroys.push_back({obj->control_, ctx.time.time + delaySeconds});
    return;
  }
  if (obj->destroyPending_) return;
  obj->destroyPending_ = true;
  ctx.destroyQueue.push_back({obj->control_, 0.0});
}

void Object::DestroyImmediate(Object* obj) {
  if (!obj || !obj->IsAlive()) return;
  EngineContextAccess::DestroyNow(obj);
}

void Object::DontDestroyOnLoad(Object* obj) {
  if (!obj || !obj->IsAlive()) return;
  GameObject* go = dynamic_cast<GameObject*>(obj);
  if (!go) {
    if (auto* c = dynamic_cast<Component*>(obj)) go = c->gameObject();
  }
  if (!go) {
    detail::LogWarning("DontDestroyOnLoad only applies to GameObjects and components", obj);
    return;
  }
  if (go->destroying_) return;
  if (go->isTemplate()) {
    detail::LogError("DontDestroyOnLoad cannot be used on a template object", go);
    return;
  }
  // The whole tree moves, even when a deep child was passed in.
  GameObject* root = go;
  while (GameObject* p = root->ParentObject()) root = p;
  auto& persistent = detail::Ctx().scenes.persistent();
  if (root->scene_ == &persistent) return;
  EngineContextAccess::Unlink(root);
  EngineContextAccess::AddRoot(root, &persistent);
  EngineContextAccess::RefreshActive(root);
}

}  // namespace engine
