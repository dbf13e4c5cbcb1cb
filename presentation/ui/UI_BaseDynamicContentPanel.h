#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/ui/RectTransform.h"

namespace flipride {

// Base of panels that fill themselves with item views made from a template
// under `content`.
template <class Item>
class UI_BaseDynamicContentPanel : public engine::Component {
 public:
  template <class V>
  void Fields(V& v) {
    v("content", content);
  }

  engine::Ref<engine::RectTransform> content;
  std::vector<engine::Ref<Item>> items;

  // Destroys the objects of the items that still exist.
  virtual void ClearItems() {
    for (const engine::Ref<Item>& item : items) {
      if (Item* i = item.Get()) engine::Object::Destroy(i->gameObject());
    }
    items.clear();
  }

  // Takes in the items already on the panel or its active children.
  virtual void FindExistingItems() {
    for (Item* found : this->gameObject()->template GetComponentsInChildren<Item>(false)) {
      const engine::Ref<Item> ref(found);
      if (std::find(items.begin(), items.end(), ref) == items.end()) items.push_back(ref);
    }
  }

  // One copy of the template per action, in order, each handed to its
  // action.
  virtual void AddInstancesOf(const Item& itemTemplate, const std::vector<std::function<void(Item&)>>& actions) {
    engine::Transform* parent = content ? content->transform() : nullptr;
    for (const auto& action : actions) {
      Item* copy = engine::Instantiate(itemTemplate, parent);
      if (copy == nullptr) continue;
      items.emplace_back(copy);
      if (action) action(*copy);
    }
  }

  virtual void Open() { this->gameObject()->SetActive(true); }
  virtual void Open(const std::string& /*sectionName*/) { Open(); }
  virtual void Close() { this->gameObject()->SetActive(false); }
};

}  // namespace flipride
