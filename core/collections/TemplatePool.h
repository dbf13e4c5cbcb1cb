#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <string>
#include <type_traits>
#include <vector>

#include "core/log/DevLog.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace ZK {

// Keeps instances of one object template for reuse (road chunks, pickups,
// pooled sources). Items are handed out with Activate and given back with
// Deactivate; the pool owns every instance it made and destroys them only in
// DestroyInactive (or with their parent). Showing an item handed out is the
// caller's or the subclass's business.
template <class T>
class TemplatePool : public engine::Component {
  static_assert(std::is_base_of_v<engine::Component, T>, "pooled items are components");

 public:
  // The id after this one is 0.
  static constexpr std::int32_t kLastId = 2147483646;

  // Named "template" in configuration.
  engine::Ref<T> template_;
  // Makes the pool's own transform the parent of new instances.
  bool useTransformAsParent = false;
  // Parent of new instances; empty puts them at the scene root.
  engine::Ref<engine::Transform> spawnNode;

  template <class V>
  void Fields(V& v) {
    v("template", template_);
    v("useTransformAsParent", useTransformAsParent);
    v("spawnNode", spawnNode);
  }

  virtual void Initialize() {
    ClearActive();
    if (useTransformAsParent) spawnNode = transform();
  }

  // Hides and queues every item handed out, in hand-out order.
  virtual void ClearActive() {
    // Taken out first: an item's disable step may give itself back.
    std::vector<engine::Ref<T>> handedOut;
    handedOut.swap(active);
    for (const engine::Ref<T>& item : handedOut) {
      if (!item) continue;
      item->gameObject()->SetActive(false);
      inactive.push_back(item);
    }
  }

  // Destroys every queued item (at the end of the frame); items handed out
  // stay.
  virtual void DestroyInactive() {
    while (!inactive.empty()) {
      engine::Ref<T> item = inactive.front();
      inactive.pop_front();
      if (item) engine::Object::Destroy(item->gameObject());
    }
  }

  // The item queued longest ago, or a new instance when forced or when none
  // waits. Its active state is left as it is.
  virtual T* Activate(bool forceNewInstance) {
    T* item = nullptr;
    if (!forceNewInstance) item = TakeQueued();
    if (item == nullptr) item = InstantiateTemplate();
    if (item != nullptr) active.emplace_back(item);
    return item;
  }

  // Hides the item when asked; an item handed out by this pool goes back
  // to the queue, any other one is only hidden.
  virtual void Deactivate(T* item, bool hide) {
    if (item == nullptr) return;
    if (hide) item->gameObject()->SetActive(false);
    auto it = std::find_if(active.begin(), active.end(), [item](const engine::Ref<T>& r) { return r.Get() == item; });
    if (it == active.end()) return;
    active.erase(it);
    inactive.emplace_back(item);
  }

  int ActiveCount() const { return static_cast<int>(active.size()); }
  int InactiveCount() const { return static_cast<int>(inactive.size()); }
  std::int32_t LastSpawnedID() const { return idCount; }

 protected:
  TemplatePool() = default;
  // Copies the configuration only: a copy starts with no items.
  TemplatePool(const TemplatePool& other)
      : engine::Component(other),
        template_(other.template_),
        useTransformAsParent(other.useTransformAsParent),
        spawnNode(other.spawnNode) {}

  // A new instance under the spawn node, named "<template> <id>", in neither list.
  virtual T* InstantiateTemplate() {
    if (!template_) {
      DevLog::LogError(this, "TemplatePool", "{0} has no template to instantiate.", name());
      return nullptr;
    }
    T* item = engine::Instantiate(*template_.Get(), spawnNode.Get());
    if (item == nullptr) return nullptr;
    item->gameObject()->SetName(DevLog::FormatSafely("{0} {1}", template_->name(), NextId()));
    return item;
  }

  void ReleaseSpawnNodeInBuild() { spawnNode = nullptr; }

  std::vector<engine::Ref<T>> active;
  std::deque<engine::Ref<T>> inactive;
  std::int32_t idCount = -1;

 private:
  std::int32_t NextId() {
    idCount = idCount >= kLastId || idCount < -1 ? 0 : idCount + 1;
    return idCount;
  }

  // Skips entries destroyed behind the pool's back rather than handing out
  // a dead item.
  T* TakeQueued() {
    while (!inactive.empty()) {
      engine::Ref<T> item = inactive.front();
      inactive.pop_front();
      if (item && !item->gameObject()->IsDestroyPending()) return item.Get();
    }
    return nullptr;
  }
};

}  // namespace ZK
