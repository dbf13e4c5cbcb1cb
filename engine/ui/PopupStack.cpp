/*
 * Keeps the open pop-ups in one static list, bottom first, and beside it a list of owners with a
 * transition open. Push, Remove and the queries reach the pop-ups through Live, which first drops
 * the destroyed ones, so the last entry is the one Top and Back act on. Push and Remove then
 * renumber the canvases of all entries. An engine reset empties both lists.
 */
#include "engine/ui/PopupStack.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ModalBackdrop.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

struct Entry {
  Ref<GameObject> popup;
  Ref<GameObject> backdrop;
  PopupOptions options;
};

struct StackState {
  std::vector<Entry> entries;  // bottom first
  std::vector<const void*> transitions;
};

StackState& S() {
  static StackState s;
  // A static initialiser runs once, so the listener is connected on the first call and not again.
  static const int resetListener = Engine::onReset().Connect([] {
    s.entries.clear();
    s.transitions.clear();
  });
  (void)resetListener;
  return s;
}

// Pop-ups destroyed without being removed leave the stack.
std::vector<Entry>& Live() {
  auto& entries = S().entries;
  std::erase_if(entries, [](const Entry& e) { return !e.popup || e.popup->IsDestroyPending(); });
  return entries;
}

auto Find(std::vector<Entry>& entries, const GameObject& popup) {
  return std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.popup.Get() == &popup; });
}

// Starts at the parent so that the pop-up's own canvas, whose order is built from this result, is
// not the one asked. Without a canvas above, counting starts from 0.
int RootOrder(const GameObject& popup) {
  const Transform* parent = popup.transform()->parent();
  const Canvas* below = parent ? parent->gameObject()->GetComponentInParent<Canvas>(true) : nullptr;
  return below ? below->rootCanvas()->sortingOrder : 0;
}

void OrderCanvases(std::vector<Entry>& entries) {
  for (size_t i = 0; i < entries.size(); ++i) {
    GameObject& popup = *entries[i].popup;
    Canvas* canvas = popup.GetComponent<Canvas>();
    if (canvas == nullptr) canvas = popup.AddComponent<Canvas>();
    // A layer of its own, so that its order counts inside the canvas it sits in.
    canvas->overrideSorting = true;
    // Over a root canvas of order 0, three pop-ups get 100, 110 and 120. The index is counted anew
    // on each pass, so removing the middle one moves the last from 120 to 110.
    canvas->sortingOrder =
        RootOrder(popup) + PopupStack::kOrderAboveRoot + PopupStack::kOrderStep * static_cast<int>(i);
  }
}

GameObject* MakeBackdrop(GameObject& popup, const PopupOptions& options) {
  GameObject* go = GameObject::Create("ModalBackdrop");
  go->SetLayer(popup.layer());
  go->transform()->SetParent(popup.transform(), false);
  go->transform()->SetAsFirstSibling();
  auto* rect = go->AddComponent<RectTransform>();
  rect->SetAnchorMin({0.0f, 0.0f});
  rect->SetAnchorMax({1.0f, 1.0f});
  rect->SetSizeDelta({0.0f, 0.0f});
  auto* backdrop = go->AddComponent<ModalBackdrop>();
  backdrop->SetColor(options.backdropColor);
  if (options.closeOnBackdropTap) {
    Ref<GameObject> owner(&popup);
    backdrop->onTap = [owner] {
      // Back acts on whatever is on top, so without the comparison a tap on a lower backdrop would
      // close a different pop-up.
      if (owner && PopupStack::Top() == owner.Get()) PopupStack::Back();
    };
  }
  return go;
}

void DropBackdrop(Entry& entry) {
  if (GameObject* b = entry.backdrop.Get()) Object::Destroy(b);
  entry.backdrop = nullptr;
}

}  // namespace

void PopupStack::Push(GameObject& popup, PopupOptions options) {
  auto& entries = Live();
  Entry entry{Ref<GameObject>(&popup), {}, std::move(options)};
  // The old entry and its backdrop go before the new ones are made, so a pop-up stands in the list
  // once and has one backdrop.
  if (auto it = Find(entries, popup); it != entries.end()) {
    DropBackdrop(*it);
    entries.erase(it);
  }
  if (entry.options.modal) entry.backdrop = MakeBackdrop(popup, entry.options);
  // Pop-ups sharing a parent are hit and drawn in sibling order.
  popup.transform()->SetSiblingIndex(std::numeric_limits<int>::max());
  entries.push_back(std::move(entry));
  OrderCanvases(entries);
}

void PopupStack::Remove(GameObject& popup) {
  auto& entries = Live();
  auto it = Find(entries, popup);
  if (it == entries.end()) return;
  DropBackdrop(*it);
  entries.erase(it);
  OrderCanvases(entries);
}

GameObject* PopupStack::Top() {
  auto& entries = Live();
  return entries.empty() ? nullptr : entries.back().popup.Get();
}

int PopupStack::Count() { return static_cast<int>(Live().size()); }

bool PopupStack::Contains(const GameObject& popup) {
  auto& entries = Live();
  return Find(entries, popup) != entries.end();
}

bool PopupStack::Back() {
  auto& entries = Live();
  // Only the top entry is asked: if it has no onBack, the pop-ups below it are not tried.
  if (entries.empty() || !entries.back().options.onBack) return false;
  // A copy: the answer usually removes the entry it belongs to.
  const std::function<void()> back = entries.back().options.onBack;
  back();
  return true;
}

void PopupStack::SetTransitionOpen(const void* owner, bool open) {
  auto& t = S().transitions;
  // Erasing first keeps an owner in the list at most once, so one close is enough even after two
  // opens.
  std::erase(t, owner);
  if (open) t.push_back(owner);
}

bool PopupStack::IsTransitionOpen() { return !S().transitions.empty(); }

}  // namespace engine
