/*
 * Finds the root whose layout a change can affect, keeps each queued root once and rebuilds it in
 * four passes. The calculation passes gather sizes from the children upwards, and the control
 * passes hand out sizes and positions from the parent downwards. The queue is shared by all
 * callers and emptied on an engine reset.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

struct RebuildState {
  std::vector<Ref<RectTransform>> queue;
  bool resetConnected = false;
};

RebuildState& S() {
  static RebuildState s;
  // The reset handler is connected once, on first use.
  if (!s.resetConnected) {
    s.resetConnected = true;
    Engine::onReset().Connect([] { s.queue.clear(); });
  }
  return s;
}

// Goes through all components with dynamic_cast, as T is an interface that a component may
// implement beside its base class.
template <class T>
std::vector<T*> Enabled(const RectTransform& rect) {
  std::vector<T*> out;
  for (Component* c : rect.gameObject()->GetComponents<Component>()) {
    if (!c->isActiveAndEnabled()) continue;
    if (T* t = dynamic_cast<T*>(c)) out.push_back(t);
  }
  return out;
}

bool HasLayoutGroup(const RectTransform& rect) { return !Enabled<ILayoutGroup>(rect).empty(); }

// Null for a child without a RectTransform; both recursive passes return on null.
RectTransform* ChildRect(const RectTransform& rect, int i) {
  return rect.transform()->GetChild(i)->gameObject()->GetComponent<RectTransform>();
}

void PerformLayoutCalculation(RectTransform* rect, const std::function<void(ILayoutElement&)>& action) {
  if (rect == nullptr || !rect->gameObject()->activeInHierarchy()) return;
  const std::vector<ILayoutElement*> elements = Enabled<ILayoutElement>(*rect);
  if (elements.empty()) return;
  // Children are calculated first because a group sums up their sizes. Without a group their sizes
  // do not matter here, so the descent stops.
  if (HasLayoutGroup(*rect)) {
    for (int i = 0; i < rect->transform()->childCount(); ++i) PerformLayoutCalculation(ChildRect(*rect, i), action);
  }
  for (ILayoutElement* e : elements) action(*e);
}

void PerformLayoutControl(RectTransform* rect, const std::function<void(ILayoutController&)>& action) {
  if (rect == nullptr || !rect->gameObject()->activeInHierarchy()) return;
  const std::vector<ILayoutController*> controllers = Enabled<ILayoutController>(*rect);
  if (controllers.empty()) return;
  // A rectangle sizes itself before it arranges its children.
  for (ILayoutController* c : controllers) {
    if (dynamic_cast<ILayoutSelfController*>(c)) action(*c);
  }
  for (ILayoutController* c : controllers) {
    if (!dynamic_cast<ILayoutSelfController*>(c)) action(*c);
  }
  for (int i = 0; i < rect->transform()->childCount(); ++i) PerformLayoutControl(ChildRect(*rect, i), action);
}

// Widths are applied before heights are calculated, since a height can depend on the width, as
// with wrapped text.
void Rebuild(RectTransform* root) {
  PerformLayoutCalculation(root, [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); });
  PerformLayoutControl(root, [](ILayoutController& c) { c.SetLayoutHorizontal(); });
  PerformLayoutCalculation(root, [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); });
  PerformLayoutControl(root, [](ILayoutController& c) { c.SetLayoutVertical(); });
}

}  // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
  if (rect == nullptr) return;
  RectTransform* root = rect;
  // If a row lies in a column and both have groups, a change in the row's child climbs to the
  // column. The climb ends at the first parent without an enabled group.
  while (RectTransform* parent = root->parentRectTransform()) {
    if (!HasLayoutGroup(*parent)) break;
    root = parent;
  }
  // With no group above and no controller of its own, a rebuild would have nothing to arrange.
  if (root == rect && Enabled<ILayoutController>(*rect).empty()) return;
  auto& queue = S().queue;
  if (std::find(queue.begin(), queue.end(), Ref<RectTransform>(root)) == queue.end()) queue.emplace_back(root);
}

// Runs at once on the given rectangle, without climbing to a root or touching the queue.
void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
  if (rect) Rebuild(rect);
}

void LayoutRebuilder::RebuildQueued() {
  // Rebuilding can queue more (a size that changed); those wait for the next
  // round so one frame cannot loop for ever.
  std::vector<Ref<RectTransform>> queue;
  queue.swap(S().queue);
  for (const Ref<RectTransform>& root : queue) {
    // A queued root may have been destroyed since it was marked.
    if (root) Rebuild(root.Get());
  }
}

int LayoutRebuilder::queuedCount() { return static_cast<int>(S().queue.size()); }

}  // namespace engine
